/*
 * Test helpers around SortieEnregistree: they strip time stamps from its recorded report, set up a
 * duplicate search by size and content, and run a whole search through RechercheSansFenetre with
 * the recorder as both sink and follower. They also map the recorded rows back to full paths.
 */
#include "engine/tests/SortieEnregistree.h"

#include "engine/RechercheSansFenetre.h"

#include <cctype>

std::vector<std::string> SortieEnregistree::RapportSansHeure() const {
    std::vector<std::string> lignes;
    for (const std::string& ligne : Rapport) {
        // A line counts as stamped when it is at least 8 characters long, starts with a digit and
        // has ':' at positions 2 and 5. For example, "12:34:56 Done" becomes " Done", because
        // substr(8) keeps the space. Shorter lines are kept whole.
        const bool horodatee =
            ligne.size() >= 8 && std::isdigit(ligne[0]) && ligne[2] == ':' && ligne[5] == ':';
        lignes.push_back(horodatee ? ligne.substr(8) : ligne);
    }
    return lignes;
}

void PreparerContenu(EtatRecherche& etat, std::vector<std::string> racines) {
    etat.ModeDoublons = true;
    etat.MemeTaille = true;
    etat.MemeContenu = true;
    etat.Racines = std::move(racines);
}

FinDeRecherche Chercher(EtatRecherche& etat, SortieEnregistree& sortie,
                        std::function<bool(Travailleur)> finPrematuree) {
    RechercheSansFenetre recherche(etat, sortie, &sortie);
    recherche.Cycle().FinPrematuree = std::move(finPrematuree);
    return recherche.Executer();
}

std::vector<std::string> CheminsDesLignes(const EtatRecherche& etat,
                                          const SortieEnregistree& sortie) {
    std::vector<std::string> chemins;
    for (const LigneAjoutee& ligne : sortie.Lignes) {
        chemins.push_back(etat.CheminDe(ligne.Fichier).Complet());
    }
    return chemins;
}
