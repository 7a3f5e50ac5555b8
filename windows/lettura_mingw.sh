#!/usr/bin/env bash
# Builds the two libraries that read workbooks, for 64-bit Windows, from
# Debian's own source packages of the machine's suite (no binary is
# downloaded), with the MinGW-w64 compilers and Debian's MinGW zlib
# (libz-mingw-w64-dev): minizip (its unzip part) and expat, both static.
#
#   windows/lettura_mingw.sh SOURCEDIR INSTALLDIR
#
# leaves INSTALLDIR/{include/minizip,include,lib/libminizip.a,lib/libexpat.a};
# make windows runs it into the folder of the Windows libxlsxwriter, which
# the MinGW toolchain searches. The source entries are set up as
# cmake/xlsxwriter_debian.sh sets them up (cmake/sorgente_debian.sh).
set -euo pipefail

sorgenti=$(cd "$(dirname "$0")/.." && pwd)
cartella=$(mkdir -p "$1" && cd "$1" && pwd)
installata=$(mkdir -p "$2" && cd "$2" && pwd)
tripletta=x86_64-w64-mingw32

# minizip: Debian's package of zlib's own contrib/minizip. Only the reading
# side and the stdio file functions, compiled as the package compiles them.
radice=$(bash "$sorgenti/cmake/sorgente_debian.sh" "$cartella/minizip" minizip)
echo "Compilo minizip per Windows"
oggetti=$cartella/minizip/oggetti
rm -rf "$oggetti" && mkdir -p "$oggetti"
for file in unzip ioapi; do
  "$tripletta-gcc" -O2 -c "$radice/$file.c" -o "$oggetti/$file.o" -I"$radice" >"$cartella/minizip/compila.log" 2>&1 ||
    { cat "$cartella/minizip/compila.log"; exit 1; }
done
mkdir -p "$installata/lib" "$installata/include/minizip"
rm -f "$installata/lib/libminizip.a"
"$tripletta-ar" rcs "$installata/lib/libminizip.a" "$oggetti"/*.o
cp "$radice/unzip.h" "$radice/ioapi.h" "$installata/include/minizip/"

# expat, with its own CMake build: the library alone, static.
radice=$(bash "$sorgenti/cmake/sorgente_debian.sh" "$cartella/expat" expat)
[ -f "$radice/CMakeLists.txt" ] || radice=$radice/expat
echo "Compilo expat per Windows"
generatore=$(command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
rm -rf "$cartella/expat/costruzione"
cmake -S "$radice" -B "$cartella/expat/costruzione" -G "$generatore" \
  -DCMAKE_TOOLCHAIN_FILE="$sorgenti/cmake/toolchain-mingw64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DEXPAT_SHARED_LIBS=OFF -DEXPAT_BUILD_TOOLS=OFF -DEXPAT_BUILD_EXAMPLES=OFF -DEXPAT_BUILD_TESTS=OFF \
  -DEXPAT_BUILD_DOCS=OFF -DEXPAT_BUILD_PKGCONFIG=OFF -DEXPAT_MSVC_STATIC_CRT=OFF \
  -DCMAKE_INSTALL_PREFIX="$installata" >"$cartella/expat/configura.log" 2>&1 ||
  { cat "$cartella/expat/configura.log"; exit 1; }
# Debian's security fixes test "#if XML_DTD == 1", as its own autotools
# build defines it; the CMake build defines it empty.
sed -i 's/^#define XML_DTD$/#define XML_DTD 1/' "$cartella/expat/costruzione/expat_config.h"
cmake --build "$cartella/expat/costruzione" >"$cartella/expat/compila.log" 2>&1 ||
  { cat "$cartella/expat/compila.log"; exit 1; }
cmake --install "$cartella/expat/costruzione" >/dev/null
# The library's name on MinGW may carry a suffix; the program looks for libexpat.a.
for nome in "$installata"/lib/libexpat*.a; do
  [ "$nome" = "$installata/lib/libexpat.a" ] || cp "$nome" "$installata/lib/libexpat.a"
done
test -f "$installata/lib/libminizip.a" && test -f "$installata/lib/libexpat.a"
echo "minizip ed expat statiche per Windows: $installata"
