#!/usr/bin/env bash
# Builds a static libxlsxwriter for 64-bit Windows from Debian's own source
# package (cmake/xlsxwriter_debian.sh), with the MinGW-w64 compilers and
# Debian's MinGW zlib (libz-mingw-w64-dev); no binary is downloaded.
#
#   windows/xlsxwriter_mingw.sh DIR
#
# leaves DIR/installata/{include,lib/libxlsxwriter.a,lib/pkgconfig} (make
# windows runs it when they are missing).
set -euo pipefail

sorgenti=$(cd "$(dirname "$0")/.." && pwd)
bash "$sorgenti/cmake/xlsxwriter_debian.sh" "$1" \
  -DCMAKE_TOOLCHAIN_FILE="$sorgenti/cmake/toolchain-mingw64.cmake"
installata=$(cd "$1" && pwd)/installata
# The static zlib beside it: a search for "z" that starts in this folder
# (pkg-config's -lz does) then finds it before MinGW's import library, which
# would make the program need zlib1.dll.
cp /usr/x86_64-w64-mingw32/lib/libz.a "$installata/lib/"
