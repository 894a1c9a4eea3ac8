#pragma once

#include <string>

enum class IssueDeplacement {
    Deplace,
    // Something already has the target's name: nothing was touched.
    CibleExistante,
    // The file could not be moved; it is still at its source, untouched.
    Echec,
};

// Moves one file to a new full path, never over an existing file. Across
// file systems the file is copied, synced to disk and read back before the
// source is removed; its permissions and modification time go with it. A
// failure at any step leaves the source as it was and no partial target.
[[nodiscard]] IssueDeplacement DeplacerFichier(const std::string& source, const std::string& cible);
