// pairfind-bench: runs Pairfind's whole search without a window on the given
// folders (with their subfolders) and prints the groups of duplicates in the
// bench's canonical form, or a summary.
//
//   pairfind-bench [--summary] [--report] DIR...
//
// Criteria: duplicates, same size and same content, no comparison limit,
// hidden files included, no extension or size filter, no protected folders.

#include "bench/CollecteurGroupes.h"
#include "bench/corpus/FormeCanonique.h"
#include "engine/EtatRecherche.h"
#include "engine/RechercheSansFenetre.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string>

namespace {

// The folder with its subfolders, in the form the folder selection gives.
std::string Racine(const std::string& argument) {
    std::string dossier = std::filesystem::absolute(argument).lexically_normal().string();
    while (dossier.size() > 1 && dossier.back() == '/')
        dossier.pop_back();
    if (dossier != "/")
        dossier += '/';
    return dossier + '*';
}

void CriteresParDefaut(EtatRecherche& etat) {
    etat.ModeDoublons = true;
    etat.MemeTaille = true;
    etat.MemeContenu = true;
    etat.LimiterComparaison = false;
    etat.BlocsMax = -1;
    etat.TailleMin = -1;
    etat.TailleMax = -1;
    etat.InclureCaches = true;
}

} // namespace

int main(int argc, char* argv[]) {
    bool resume = false;
    bool rapport = false;
    EtatRecherche etat;
    CriteresParDefaut(etat);
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--summary")
            resume = true;
        else if (argument == "--report")
            rapport = true;
        else
            etat.Racines.push_back(Racine(argument));
    }
    if (etat.Racines.empty()) {
        std::cerr << "usage: pairfind-bench [--summary] [--report] DIR...\n";
        return 2;
    }

    const auto debut = std::chrono::steady_clock::now();
    CollecteurGroupes collecteur;
    RechercheSansFenetre recherche(etat, collecteur);
    recherche.Executer();
    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;

    if (rapport)
        for (const std::string& ligne : collecteur.Rapport())
            std::cerr << ligne << '\n';
    if (!resume) {
        EcrireGroupesCanoniques(std::cout, collecteur.Groupes(etat));
        return std::cout.flush() ? 0 : 1;
    }
    std::printf("%d files, %zu groups, %d duplicates, %d unique, %d errors, %zu report lines, "
                "stage %d, stop %d, %.3f s\n",
                etat.NbFichiers.load(), collecteur.Groupes(etat).size(), etat.NbDupliques.load(),
                etat.NbUniques.load(), etat.NbErreurs.load(), collecteur.Rapport().size(),
                etat.Etape.load(), etat.Arret.load(), duree.count());
    return 0;
}
