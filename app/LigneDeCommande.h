#pragma once

#include <string>
#include <vector>

// What the command line asks of the program.
struct LigneDeCommande {
    // Folder-selection entries "<absolute path>/*", in argument order.
    std::vector<std::string> Dossiers;
    // The result file; "" when no argument named one.
    std::string FichierEnregistrement;
    bool EnregistrementDemande = false;
    bool JournalDemande = false;
    // An argument was "hidden" in any letter case: the window is made
    // invisible while it is created.
    bool Cachee = false;
    // One text per argument that means nothing: "Invalid parameter :\n" and
    // the argument, to be shown in order.
    std::vector<std::string> MessagesErreur;
};

// Classifies each argument (argv without the executable's path), in order:
// an existing folder (links followed) is selected with its subfolders;
// else an extension ".ini", ".html" or ".csv" (A-Z lower-cased) names the
// result file, used as typed when it has a folder part and in the program
// folder otherwise, the last one winning; else "log" or "hidden" in any
// letter case; anything else is an invalid parameter.
[[nodiscard]] LigneDeCommande LireLigneDeCommande(const std::vector<std::string>& arguments,
                                                  const std::string& dossierProgramme);
