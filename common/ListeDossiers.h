#pragma once

#include "common/ErreurEcriture.h"

#include <optional>
#include <string>
#include <vector>

// The remembered folder selection: the keys of section [Liste] of
// Dossier.ini, one "<entry>=" line per folder entry, in the selection's
// order. Folder names may hold "=" and differ only by letter case, so a
// key ends at the last "=" of its line (the value is always empty) and
// entries are told apart byte for byte. A line break inside an entry is
// written as in exported lists (SurUneLigne).
[[nodiscard]] std::vector<std::string> LireListeDossiers(const std::string& fichier);

// Replaces the section with `entrees`; the rest of the file is kept.
[[nodiscard]] std::optional<ErreurEcriture>
EcrireListeDossiers(const std::string& fichier, const std::vector<std::string>& entrees);
