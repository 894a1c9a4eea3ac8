#pragma once

#include <string>
#include <vector>

// An entry of the folder selection: an absolute folder path ending in "/",
// followed by "*" when the folder is taken with its subfolders.

// The path without its trailing "/" (except for the root).
[[nodiscard]] std::string SansSeparateurFinal(std::string chemin);
// The folder an entry names: its text before the first "*", without the
// trailing "/" except for the root.
[[nodiscard]] std::string CheminDeEntree(const std::string& entree);
// Removes every entry that names this folder, with or without its
// subfolders; true when one was removed.
bool RetirerDossier(std::vector<std::string>& entrees, const std::string& chemin);
