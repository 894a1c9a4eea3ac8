/*
 * Reads and writes the [Liste] section through FichierIni, keeping only the first copy of each
 * entry in both directions.
 */
#include "common/ListeDossiers.h"

#include "common/FichierIni.h"
#include "common/LigneIni.h"
#include "common/SurUneLigne.h"

#include <algorithm>
#include <unordered_set>

namespace {

constexpr const char* SectionListe = "Liste";

} // namespace

std::vector<std::string> LireListeDossiers(const std::string& fichier) {
    std::vector<std::string> entrees;
    std::unordered_set<std::string> vues;
    for (const std::string& ligne : FichierIni(fichier).LireLignesCles(SectionListe)) {
        // With no "=" on the line, rfind gives npos and the whole line is the entry; blanks at
        // either end are removed.
        std::string entree(RognerIni(std::string_view(ligne).substr(0, ligne.rfind('='))));
        if (!entree.empty() && vues.insert(entree).second) {
            entrees.push_back(std::move(entree));
        }
    }
    return entrees;
}

std::optional<ErreurEcriture> EcrireListeDossiers(const std::string& fichier,
                                                  const std::vector<std::string>& entrees) {
    std::vector<std::string> lignes;
    std::unordered_set<std::string> vues;
    for (const std::string& entree : entrees) {
        if (vues.insert(entree).second) {
            // An empty entry is still written, but it is skipped when the list is read back.
            lignes.push_back(SurUneLigne(entree) + "=");
        }
    }
    return FichierIni(fichier).RemplacerSection(SectionListe, lignes);
}
