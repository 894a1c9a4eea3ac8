#pragma once

#include <string>

// The full path of the running executable; empty when the system does not
// tell it.
[[nodiscard]] std::string CheminExecutable();

// The folder of the running executable, ending with "/": every file of the
// program (settings, English table, help, updates) is looked up there.
[[nodiscard]] std::string DossierProgramme();

// False for an installed copy, whose files the package manager owns: its
// settings live in the user's configuration folder (DossierReglages) and no
// update is installed over it.
[[nodiscard]] bool DossierProgrammeModifiable();
