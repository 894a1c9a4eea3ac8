#pragma once

#include <string>

// Whether this user may create and replace files in `dossier`.
[[nodiscard]] bool DossierModifiable(const std::string& dossier);

// The folder of the settings files Option.ini and Dossier.ini, ending with
// "/". A program folder the user can write (a build, a copy unpacked
// anywhere) keeps them, as it always has. An installed copy, whose folder
// belongs to the system, keeps them in $XDG_CONFIG_HOME/Pairfind/ (default
// ~/.config/Pairfind/), created when missing; the English table and the
// help stay in the program folder.
[[nodiscard]] std::string DossierReglages(const std::string& dossierProgramme);
