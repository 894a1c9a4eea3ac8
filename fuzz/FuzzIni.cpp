// The INI store on any bytes: a file is read and written back unchanged,
// every section and key read without fault, and the remembered folder
// list comes back exactly.
#include "common/DocumentIni.h"
#include "common/ListeDossiers.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

const std::string& FichierEssai() {
    static const std::string chemin = "/tmp/pairfind-fuzz-" + std::to_string(::getpid()) + ".ini";
    return chemin;
}

// Entries as the folder selection makes them, built from the pieces of the
// input between zero bytes.
std::vector<std::string> Entrees(std::string_view texte) {
    std::vector<std::string> entrees;
    std::size_t debut = 0;
    while (debut <= texte.size()) {
        auto fin = texte.find('\0', debut);
        if (fin == std::string_view::npos) {
            fin = texte.size();
        }
        const std::string piece(texte.substr(debut, fin - debut));
        if (piece.find_first_of("\r\n") == std::string::npos) {
            entrees.push_back("/" + piece + (piece.size() % 2 == 0 ? "/*" : "/"));
        }
        debut = fin + 1;
    }
    return entrees;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    DocumentIni document = DocumentIni::Analyser(texte);
    if (document.Texte() != texte) {
        std::abort();
    }
    for (const SectionIni& section : document.Tout()) {
        for (const EntreeIni& entree : section.entrees) {
            static_cast<void>(document.Valeur(section.nom, entree.cle));
        }
        static_cast<void>(document.Cles(section.nom));
        static_cast<void>(document.LignesCles(section.nom));
    }
    const std::string premiere(texte.substr(0, texte.find('\n')));
    document.Ecrire({premiere, {{premiere, premiere}}});
    document.EffacerSection(premiere);
    static_cast<void>(DocumentIni::Analyser(document.Texte()).Sections());

    std::vector<std::string> entrees = Entrees(texte);
    std::ofstream(FichierEssai(), std::ios::binary | std::ios::trunc) << texte;
    if (EcrireListeDossiers(FichierEssai(), entrees)) {
        std::abort();
    }
    std::vector<std::string> uniques;
    for (const std::string& entree : entrees) {
        if (std::find(uniques.begin(), uniques.end(), entree) == uniques.end()) {
            uniques.push_back(entree);
        }
    }
    if (LireListeDossiers(FichierEssai()) != uniques) {
        std::abort();
    }
    return 0;
}
