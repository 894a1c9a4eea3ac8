/*
 * Splits a path after its last "/" and joins the parts back; for example, "/a/b.txt" gives Dossier
 * "/a/" and Nom "b.txt".
 */
#include "engine/CheminFichier.h"

CheminFichier CheminFichier::De(std::string_view chemin) {
    const std::size_t barre = chemin.rfind('/');
    if (barre == std::string_view::npos) {
        return {{}, chemin};
    }
    return {chemin.substr(0, barre + 1), chemin.substr(barre + 1)};
}

std::string CheminFichier::Complet() const {
    std::string chemin;
    chemin.reserve(Dossier.size() + Nom.size());
    chemin.append(Dossier);
    chemin.append(Nom);
    return chemin;
}

std::string_view CheminFichier::Emplacement() const {
    // For example, "/x/" becomes "/x", while "/" and an empty folder are returned unchanged.
    return Dossier.size() <= 1 ? Dossier : Dossier.substr(0, Dossier.size() - 1);
}
