// A temporary file of the fuzz targets: made once per process, rewritten for
// every input, removed when the process ends.
#pragma once

#include <cstddef>

// Makes the file; returns its path, valid for the whole process.
const char* CreaFileTemporaneo();
// Replaces the whole content of the file made by CreaFileTemporaneo.
void RiscriviFileTemporaneo(const void* dati, std::size_t quanti);
