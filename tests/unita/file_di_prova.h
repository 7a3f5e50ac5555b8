// A file of a test's own in the temporary folder: its name carries the
// process, so that two runs of the tests at once never share one.
#pragma once

#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

inline std::string FileDiProva(const char* nome) {
    return testing::TempDir() + std::to_string(static_cast<long>(getpid())) + "-" + nome;
}
