#pragma once

#include <string>

// The full path of the running executable; empty when the system does not
// tell it.
[[nodiscard]] std::string CheminExecutable();

// The folder of the running executable, ending with "/": every file of the
// program (settings, English table, help, updates) is looked up there.
[[nodiscard]] std::string DossierProgramme();
