# sanitizzato PROGRAM: true when PROGRAM was built with AddressSanitizer, which
# needs an address space without limit. gcc links the sanitizers' runtime as a
# shared library, clang into the program. ldd's output is taken whole, not
# piped into grep -q: under pipefail, grep leaving early could fail ldd by
# SIGPIPE and make a sanitized program look plain.
sanitizzato() {
  grep -qa AddressSanitizer "$1" && return 0
  local librerie
  librerie=$(ldd "$1" 2>/dev/null) || true
  [[ $librerie == *libasan* ]]
}
