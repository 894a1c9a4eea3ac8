#pragma once

#include <string>
#include <vector>

// The folder selection is remembered between runs exactly when Dossier.ini
// exists (as a file, or as a folder in the way of one).
[[nodiscard]] bool SelectionEstRetenue(const std::string& fichierDossiers);

// The folder selection of a start-up whose command line named no folder: the
// remembered entries whose folder still exists when `retenir`; else, or when
// none is left, the home folder with its subfolders; empty when there is no
// home folder either.
[[nodiscard]] std::vector<std::string> SelectionAuLancement(const std::string& fichierDossiers,
                                                            bool retenir);
