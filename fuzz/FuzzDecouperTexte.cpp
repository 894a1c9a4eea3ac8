// DecouperTexte on any text and separator (the first byte gives the
// separator's length, 0 to 3): no field holds the separator.
#include "common/DecouperTexte.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    if (taille == 0) {
        return 0;
    }
    const std::string entree(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    const std::size_t longueur = std::min<std::size_t>(donnees[0] % 4, entree.size());
    const std::string separateur = entree.substr(0, longueur);
    const std::string texte = entree.substr(longueur);
    for (const std::string& champ : DecouperTexte(texte, separateur)) {
        if (!separateur.empty() && champ.find(separateur) != std::string::npos) {
            std::abort();
        }
    }
    return 0;
}
