#!/usr/bin/env bash
# Builds a static libxlsxwriter for 64-bit Windows from Debian's own source
# package, with the MinGW-w64 compilers and Debian's MinGW zlib
# (libz-mingw-w64-dev); no binary is downloaded.
#
#   windows/xlsxwriter_mingw.sh DIR
#
# leaves DIR/installata/{include,lib/libxlsxwriter.a,lib/pkgconfig} (make
# windows runs it when they are missing). The source entries are the machine's
# own ones turned into deb-src, in an apt set-up of this directory only: the
# machine's apt configuration is left as it is.
set -euo pipefail

cartella=$(mkdir -p "$1" && cd "$1" && pwd)
sorgenti=$(cd "$(dirname "$0")/.." && pwd)
installata=$cartella/installata
rm -rf "$installata"

apt_=$cartella/apt
mkdir -p "$apt_/liste/partial" "$apt_/parti" "$cartella/sorgente"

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
mkdir -p "$apt_/cache/archives/partial"

echo "Scarico i sorgenti Debian di libxlsxwriter"
apt-get "${opzioni_apt[@]}" -qq update
rm -rf "$cartella/sorgente" && mkdir -p "$cartella/sorgente"
(cd "$cartella/sorgente" && apt-get "${opzioni_apt[@]}" -qq source libxlsxwriter >/dev/null)
radice=$(find "$cartella/sorgente" -mindepth 1 -maxdepth 1 -type d -name 'libxlsxwriter-*' | head -n1)

# Built as Debian builds it, numbers written by the C library ("%.16G"): the
# program never changes the locale, so they keep their point, and a workbook
# made on Windows is the same as one made on Linux with Debian's library.
echo "Compilo libxlsxwriter per Windows"
rm -rf "$cartella/costruzione"
cmake -S "$radice" -B "$cartella/costruzione" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$sorgenti/cmake/toolchain-mingw64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DZLIB_USE_STATIC_LIBS=ON \
  -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF \
  -DCMAKE_INSTALL_PREFIX="$installata" >"$cartella/configura.log" 2>&1 ||
  { cat "$cartella/configura.log"; exit 1; }
cmake --build "$cartella/costruzione" >"$cartella/compila.log" 2>&1 ||
  { cat "$cartella/compila.log"; exit 1; }
cmake --install "$cartella/costruzione" >/dev/null
# The static zlib beside it: a search for "z" that starts in this folder
# (pkg-config's -lz does) then finds it before MinGW's import library, which
# would make the program need zlib1.dll.
cp /usr/x86_64-w64-mingw32/lib/libz.a "$installata/lib/"
test -f "$installata/lib/libxlsxwriter.a"
echo "libxlsxwriter per Windows: $installata"
