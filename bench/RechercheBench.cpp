// pairfind-bench: runs Pairfind's whole search without a window on the given
// folders (with their subfolders) and prints the groups of duplicates in the
// bench's canonical form, or a summary.
//
//   pairfind-bench [--summary] [--report] [--criteria LIST] [--limit KO] [--uniques] DIR...
//
// Default criteria: duplicates, same size and same content, no comparison
// limit, hidden files included, no extension or size filter, no protected
// folders. --criteria takes a comma-separated subset of size, content, name,
// ext, date (content brings size with it); --limit compares at most KO * 1000
// bytes per pair the way the window sets it; --uniques lists the files that
// have no duplicate, as one group.

#include "bench/CollecteurGroupes.h"
#include "bench/corpus/FormeCanonique.h"
#include "engine/EtatRecherche.h"
#include "engine/RechercheSansFenetre.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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

bool LireCriteres(const std::string& liste, EtatRecherche& etat) {
    etat.MemeTaille = etat.MemeContenu = etat.MemeNom = etat.MemeExtension = etat.MemeDate = false;
    size_t debut = 0;
    while (debut <= liste.size()) {
        const size_t fin = std::min(liste.find(',', debut), liste.size());
        const std::string critere = liste.substr(debut, fin - debut);
        if (critere == "size")
            etat.MemeTaille = true;
        else if (critere == "content")
            etat.MemeContenu = etat.MemeTaille = true;
        else if (critere == "name")
            etat.MemeNom = true;
        else if (critere == "ext")
            etat.MemeExtension = true;
        else if (critere == "date")
            etat.MemeDate = true;
        else
            return false;
        debut = fin + 1;
    }
    return true;
}

bool LireLimite(const std::string& texte, EtatRecherche& etat) {
    char* fin = nullptr;
    const long long ko = std::strtoll(texte.c_str(), &fin, 10);
    if (texte.empty() || *fin != '\0' || ko < 0)
        return false;
    etat.LimiterComparaison = true;
    etat.BlocsMax = ko * 1000 / 4096 + 1;
    return true;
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
    bool valide = true;
    for (int i = 1; i < argc && valide; ++i) {
        const std::string argument = argv[i];
        const bool avecValeur = argument == "--criteria" || argument == "--limit";
        if (avecValeur && i + 1 >= argc)
            valide = false;
        else if (argument == "--summary")
            resume = true;
        else if (argument == "--report")
            rapport = true;
        else if (argument == "--uniques")
            etat.ModeDoublons = false;
        else if (argument == "--criteria")
            valide = LireCriteres(argv[++i], etat);
        else if (argument == "--limit")
            valide = LireLimite(argv[++i], etat);
        else
            etat.Racines.push_back(Racine(argument));
    }
    if (!valide || etat.Racines.empty()) {
        std::cerr << "usage: pairfind-bench [--summary] [--report] [--criteria "
                     "size,content,name,ext,date] [--limit KO] [--uniques] DIR...\n";
        return 2;
    }

    const auto debut = std::chrono::steady_clock::now();
    CollecteurGroupes collecteur;
    RechercheSansFenetre recherche(etat, collecteur);
    recherche.Executer();
    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;

    if (rapport)
        for (const std::string& ligne : recherche.Rapport())
            std::cerr << ligne << '\n';
    if (!resume) {
        EcrireGroupesCanoniques(std::cout, collecteur.Groupes(etat));
        return std::cout.flush() ? 0 : 1;
    }
    std::printf("%d files, %zu groups, %d duplicates, %d unique, %d errors, %zu report lines, "
                "stage %d, stop %d, %.3f s\n",
                etat.NbFichiers.load(), collecteur.Groupes(etat).size(), etat.NbDupliques.load(),
                etat.NbUniques.load(), etat.NbErreurs.load(), recherche.Rapport().size(),
                etat.Etape.load(), etat.Arret.load(), duree.count());
    return 0;
}
