#!/usr/bin/env bash
# The Windows build: tabulon.exe cross-compiled with MinGW-w64 and its case
# table run under Wine, headless (a console program needs no X display); then
# the organisers' zip, its drop targets and its manual as a user meets them.
set -euo pipefail
cd "$(dirname "$0")/.."

# wine64 is the 64-bit loader alone; wine brings the `wine` command that runs it.
# Their recommendations (fonts, sound, graphics) are of no use to a console program.
# locales has the sources of the code page 1252 locale that the cases run under.
# libxlsxwriter is built from Debian's source package (dpkg-dev unpacks it)
# against Debian's MinGW zlib; the organisers' zip needs pandoc for the manual
# and zip, and its check unzip, python3 and chromium.
pacchetti=(g++ cmake ninja-build make libgtest-dev g++-mingw-w64-x86-64 wine64 wine locales
  dpkg-dev libz-mingw-w64-dev pandoc zip unzip python3 chromium)
mancanti=()
for p in "${pacchetti[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'ok installed' || mancanti+=("$p")
done
if [ ${#mancanti[@]} -gt 0 ]; then
  sudo_=""
  [ "$(id -u)" -eq 0 ] || sudo_="sudo"
  $sudo_ apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_ apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
fi

make windows test-windows prova-pacchetto-windows WERROR=ON
