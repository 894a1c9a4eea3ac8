#pragma once

#include <ctime>
#include <string>
#include <string_view>

// The bytes of a file, "" when it cannot be read.
[[nodiscard]] std::string ContenuFichier(const std::string& chemin);

// Writes a file (its folder must exist) with these bytes and, when given,
// this modification time; false when the bytes could not all be written.
bool EcrireFichier(const std::string& chemin, std::string_view octets, std::time_t date = 0);

// Whether the path names anything, a dangling link included.
[[nodiscard]] bool Existe(const std::string& chemin);
