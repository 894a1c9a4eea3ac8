/*
 * Decides the folder selection at start-up from the remembered list file and the HOME folder, and
 * tells whether that file is there at all.
 */
#include "app/SelectionAuLancement.h"

#include "app/SelectionDossiers.h"
#include "common/ListeDossiers.h"
#include "platform/Existence.h"

#include <cstdlib>

namespace {

// A file or a folder at the path counts alike.
bool Existe(const std::string& chemin) {
    return DossierExiste(chemin) || FichierExiste(chemin);
}

} // namespace

bool SelectionEstRetenue(const std::string& fichierDossiers) {
    return Existe(fichierDossiers);
}

std::vector<std::string> SelectionAuLancement(const std::string& fichierDossiers, bool retenir) {
    std::vector<std::string> selection;
    // Remembered entries keep their order, each kept only when the path it names still exists as a
    // file or a folder.
    if (retenir)
        for (std::string& entree : LireListeDossiers(fichierDossiers))
            if (Existe(SelectionDossiers::CheminDeEntree(entree)))
                selection.push_back(std::move(entree));
    const char* profil = std::getenv("HOME");
    if (selection.empty() && profil != nullptr && DossierExiste(profil))
        selection.push_back(SelectionDossiers::EntreeAvecSousDossiers(profil));
    return selection;
}
