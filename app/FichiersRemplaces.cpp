/*
 * Names the files a command-line run overwrites (the result file and its ".log.txt" report), so
 * the search can leave them out.
 */
#include "app/FichiersRemplaces.h"

std::string FichierJournal(const std::string& fichierEnregistrement) {
    // "list.csv" gives "list.csv.log.txt".
    return (fichierEnregistrement.empty() ? std::string("report") : fichierEnregistrement) +
           ".log.txt";
}

std::vector<std::string> FichiersRemplaces(const std::string& fichierEnregistrement,
                                           bool enregistrement, bool journal) {
    std::vector<std::string> fichiers;
    if (enregistrement) {
        fichiers.push_back(fichierEnregistrement);
    }
    if (journal) {
        fichiers.push_back(FichierJournal(fichierEnregistrement));
    }
    return fichiers;
}
