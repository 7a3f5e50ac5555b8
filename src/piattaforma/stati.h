// The exit statuses of the program: every failed run ends with 20.
#pragma once

constexpr int STATO_SUCCESSO = 0;
constexpr int STATO_ERRORE = 20;
