#!/usr/bin/env bash
# The Windows build: tabulon.exe cross-compiled with MinGW-w64 and its case
# table run under Wine, headless (a console program needs no X display).
set -euo pipefail
cd "$(dirname "$0")/.."

# wine64 is the 64-bit loader alone; wine brings the `wine` command that runs it.
# Their recommendations (fonts, sound, graphics) are of no use to a console program.
# locales has the sources of the code page 1252 locale that the cases run under.
pacchetti=(g++ cmake ninja-build make libgtest-dev g++-mingw-w64-x86-64 wine64 wine locales)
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

make windows test-windows WERROR=ON
