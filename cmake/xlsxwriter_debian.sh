#!/usr/bin/env bash
# Builds a static libxlsxwriter from Debian's own source package of the
# machine's suite (no binary is downloaded), with its bundled minizip and
# MD5, so that the program needs no shared library at run time.
#
#   cmake/xlsxwriter_debian.sh DIR [CMAKE OPTION...]
#
# leaves DIR/installata/{include,lib/libxlsxwriter.a,lib/pkgconfig}; the
# options go to the library's CMake (a cross build's toolchain, say). The
# source comes through cmake/sorgente_debian.sh, in an apt set-up of this
# directory only. Needs dpkg-dev, to unpack the source package.
set -euo pipefail

cartella=$(mkdir -p "$1" && cd "$1" && pwd)
shift
installata=$cartella/installata
rm -rf "$installata"

radice=$(bash "$(dirname "$0")/sorgente_debian.sh" "$cartella" libxlsxwriter)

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
