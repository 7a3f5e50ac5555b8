// What the output layer writes to standard output, caught in a temporary file
// for a test: CatturaUscita before the writing, RilasciaUscita after it.
#pragma once

#include <cstdio>
#include <string>

#include "piattaforma/uscita.h"

inline std::FILE* CatturaUscita() {
    std::FILE* file = std::tmpfile();
    AzzeraUscita();
    DirigiUscita(file);
    return file;
}

// Standard output back in place; the bytes written meanwhile.
inline std::string RilasciaUscita(std::FILE* file) {
    DirigiUscita(nullptr);
    std::string scritto;
    std::rewind(file);
    for (int c; (c = std::fgetc(file)) != EOF;) scritto += static_cast<char>(c);
    std::fclose(file);
    return scritto;
}
