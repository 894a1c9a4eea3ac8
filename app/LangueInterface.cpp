/*
 * Decides whether the interface runs in English and, if so, installs the English message table.
 * The choice is read from Option.ini in the settings folder, the table file is looked up beside
 * the executable, and only a table that reads successfully replaces the current one.
 */
#include "app/LangueInterface.h"

#include "common/FichierIni.h"
#include "common/FichierTableMessages.h"
#include "common/ReplierCasse.h"
#include "platform/Langue.h"

#include <filesystem>

namespace fs = std::filesystem;

bool AnglaisChoisi(const std::string& dossierReglages) {
    // The default "" is returned when the key is absent, which hands the choice to the locale
    // test.
    const auto langue =
        FichierIni(dossierReglages + "Option.ini").LireTexte("Interface", "Langue", "");
    return langue == "&English" || (langue.empty() && !LangueUtilisateurFrancaise());
}

std::optional<std::string> TrouverFichierAnglais(const std::string& cheminExecutable) {
    const fs::path executable(cheminExecutable);
    std::error_code erreur;
    for (const char* extension : {".eng", ".en"}) {
        // The exact name is tried first, and the folder is scanned for a case-folded match only
        // when that is not a regular file. ".eng" is tried both ways before ".en" is tried at all.
        if (fs::is_regular_file(cheminExecutable + extension, erreur)) {
            return cheminExecutable + extension;
        }
        const auto nomCherche = ReplierCasse(executable.filename().string() + extension);
        // A folder that cannot be read sets the error and ends the scan with no match instead of
        // throwing.
        for (fs::directory_iterator entree(executable.parent_path(), erreur), fin;
             !erreur && entree != fin; entree.increment(erreur)) {
            if (ReplierCasse(entree->path().filename().string()) == nomCherche &&
                entree->is_regular_file(erreur)) {
                return entree->path().string();
            }
        }
    }
    return std::nullopt;
}

bool ChargerLangueAnglaise(const std::string& cheminExecutable) {
    const auto chemin = TrouverFichierAnglais(cheminExecutable);
    if (!chemin) {
        return false;
    }
    auto table = LireTableMessages(*chemin);
    if (!table) {
        return false;
    }
    // Reached only after a successful read, so a failed read leaves the current table as it was.
    TableMessages::RemplacerCourante(std::move(*table));
    return true;
}
