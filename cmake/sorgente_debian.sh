#!/usr/bin/env bash
# Downloads and unpacks Debian's own source package PACKAGE of the machine's
# suite into DIR, and prints the folder it unpacked to. The source entries
# are the machine's own ones turned into deb-src, in an apt set-up of DIR
# only: the machine's apt configuration is left as it is. Needs dpkg-dev.
#
#   cmake/sorgente_debian.sh DIR PACKAGE
set -euo pipefail

cartella=$(mkdir -p "$1" && cd "$1" && pwd)
pacchetto=$2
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

echo "Scarico i sorgenti Debian di $pacchetto" >&2
apt-get "${opzioni_apt[@]}" -qq update >&2
rm -rf "$cartella/sorgente" && mkdir -p "$cartella/sorgente"
(cd "$cartella/sorgente" && apt-get "${opzioni_apt[@]}" -qq source "$pacchetto" >/dev/null 2>&1)
find "$cartella/sorgente" -mindepth 1 -maxdepth 1 -type d | head -n1
