// The command line on any arguments (the input's pieces between zero
// bytes): every folder entry is absolute and ends with "/*", and each
// argument gives at most one message.
#include "app/LigneDeCommande.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    std::vector<std::string> arguments;
    std::size_t debut = 0;
    while (debut < texte.size()) {
        auto fin = texte.find('\0', debut);
        if (fin == std::string_view::npos) {
            fin = texte.size();
        }
        arguments.emplace_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
    }
    const LigneDeCommande ligne = LireLigneDeCommande(arguments, "/programme/");
    for (const std::string& dossier : ligne.Dossiers) {
        if (!dossier.starts_with('/') || !dossier.ends_with("/*")) {
            std::abort();
        }
    }
    if (ligne.MessagesErreur.size() + ligne.Dossiers.size() > arguments.size() ||
        ligne.EnregistrementDemande == ligne.FichierEnregistrement.empty()) {
        std::abort();
    }
    return 0;
}
