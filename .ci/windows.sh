#!/usr/bin/env bash
# The Windows build: tabulon.exe cross-compiled with MinGW-w64 and its case
# table run under Wine, headless (a console program needs no X display); then
# the organisers' zip, its drop targets and its manual as a user meets them.
set -euo pipefail
cd "$(dirname "$0")/.."

bash .ci/installa.sh base windows

make windows test-windows prova-pacchetto-windows WERROR=ON
