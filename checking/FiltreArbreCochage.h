#pragma once

#include <string>
#include <string_view>
#include <vector>

// Whether the folder tree of mass checking shows the folder `chemin`: only
// folders that lead to a searched folder (the folders above it and itself)
// or lie below one searched with its subfolders ("/data/*"). `dossiers` are
// the entries the last search walked; when there are none (no search yet, or
// an imported list), every folder is shown, and so is an empty path.
// Paths are compared byte for byte and by whole names: searching /data shows
// neither /dat nor /database.
[[nodiscard]] bool DossierAfficheDansArbre(std::string_view chemin,
                                           const std::vector<std::string>& dossiers);
