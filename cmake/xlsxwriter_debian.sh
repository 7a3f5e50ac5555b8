#!/usr/bin/env bash
# Builds a static libxlsxwriter from Debian's own source package of the
# machine's suite (no binary is downloaded), with its bundled minizip and
# MD5, so that the program needs no shared library at run time.
#
#   cmake/xlsxwriter_debian.sh DIR [CMAKE OPTION...]
#
# leaves DIR/installata/{include,lib/libxlsxwriter.a,lib/pkgconfig}; the
# options go to the library's CMake (a cross build's toolchain, say). The
# source entries are the machine's own ones turned into deb-src, in an apt
# set-up of this directory only: the machine's apt configuration is left as
# it is. Needs dpkg-dev, to unpack the source package.
set -euo pipefail

cartella=$(mkdir -p "$1" && cd "$1" && pwd)
shift
installata=$cartella/installata
rm -rf "$installata"

apt_=$cartella/apt
mkdir -p "$apt_/liste/partial" "$apt_/parti" "$apt_/cache/archives/partial"

# The same Debian archives and suites as the machine's binary packages, as
# sources (other archives the machine may list have no source packages).
for elenco in /etc/apt/sources.list.d/*.sources; do
  [ -f "$elenco" ] || continue
  awk -v RS= -v ORS='\n\n' '/URIs:[^\n]*debian/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' \
    "$elenco" >"$apt_/parti/$(basename "$elenco")"
done
if [ -f /etc/apt/sources.list ]; then
  sed -n '/debian/ s/^deb\s/deb-src /p' /etc/apt/sources.list >"$apt_/parti/sources.list"
fi
opzioni_apt=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_/parti"
  -o "Dir::State::Lists=$apt_/liste" -o "Dir::Cache=$apt_/cache" -o "APT::Sandbox::User=root"
  -o "Acquire::Languages=none")

echo "Scarico i sorgenti Debian di libxlsxwriter"
apt-get "${opzioni_apt[@]}" -qq update
rm -rf "$cartella/sorgente" && mkdir -p "$cartella/sorgente"
(cd "$cartella/sorgente" && apt-get "${opzioni_apt[@]}" -qq source libxlsxwriter >/dev/null)
radice=$(find "$cartella/sorgente" -mindepth 1 -maxdepth 1 -type d -name 'libxlsxwriter-*' | head -n1)

# Built as Debian builds it, numbers written by the C library ("%.16G"): the
# program never changes the locale, so they keep their point, and the
# workbook is the same byte for byte as one written by Debian's own shared
# library. Its own minizip and MD5 in place of the system's and OpenSSL's:
# they write the same archive, and pull in no library at start.
echo "Compilo libxlsxwriter"
generatore=$(command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
rm -rf "$cartella/costruzione"
cmake -S "$radice" -B "$cartella/costruzione" -G "$generatore" "$@" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DZLIB_USE_STATIC_LIBS=ON \
  -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF \
  -DCMAKE_INSTALL_PREFIX="$installata" >"$cartella/configura.log" 2>&1 ||
  { cat "$cartella/configura.log"; exit 1; }
cmake --build "$cartella/costruzione" >"$cartella/compila.log" 2>&1 ||
  { cat "$cartella/compila.log"; exit 1; }
cmake --install "$cartella/costruzione" >/dev/null
test -f "$installata/lib/libxlsxwriter.a"
echo "libxlsxwriter statica: $installata"
