#pragma once

#include <functional>
#include <string>
#include <vector>

// What the process does before any window exists.

// Argument 1 is exactly "UninstallPairfind": the uninstaller asks the
// program to remove its folder context-menu command and end at once.
[[nodiscard]] bool DesinstallationDemandee(const std::vector<std::string>& arguments);
// The only argument is "--version": the program prints its version and ends.
[[nodiscard]] bool VersionDemandee(const std::vector<std::string>& arguments);
// Removes the French and the English desktop entry of the command.
void RetirerCommandesMenuContextuel();

struct Demarrage {
    // Argument 1 was exactly "hidden": the window is not shown when the
    // message loop starts, and the interface stays French.
    bool Cachee = false;
    bool Anglais = false;
};

using AfficheurMessage = std::function<void(const std::string&)>;

// The start-up steps after the uninstall test, in order: removes "delMe"
// left by an update, installs a "Pairfind.new.eng" delivered by one, then
// (unless argument 1 is exactly "hidden") chooses the interface language
// and loads the English table, showing "Unable to load the English
// language" and staying French when it cannot.
[[nodiscard]] Demarrage PreparerDemarrage(const std::vector<std::string>& arguments,
                                          const std::string& cheminExecutable,
                                          const AfficheurMessage& afficher);
