#include "engine/PremiersBlocs.h"

#include <algorithm>

void PremiersBlocs::Lire(const EtatRecherche& etat, int32_t fichier, OuvreurFichiers& ouvreur,
                         TamponsComparaison& tampons, const RegionComparee* region) {
    const CFichier& f = etat.Fichiers[fichier];
    if (m_etats[fichier] != Inconnu || f.Taille == 0) {
        return;
    }
    // The comparison reads the first block of every file it compares,
    // whatever the limit, unless the limit allows no block at all.
    const bool aucunBloc = etat.LimiterComparaison && etat.BlocsMax <= 0 &&
                           static_cast<int64_t>(f.Taille / TailleBloc) > etat.BlocsMax;
    const uint64_t fin = aucunBloc ? 0 : std::min(f.Taille, TailleBloc);
    FichierLu lu = ouvreur.Ouvrir(f.Chemin);
    if (!lu.Ouvert()) {
        m_etats[fichier] = NonOuvert;
        return;
    }
    m_empreintes[fichier] = EmpreinteDePlage(lu, tampons, 0, fin);
    m_etats[fichier] = Lu;
    if (region != nullptr && region->Longueur() > TailleBloc) {
        const RegionComparee::Plage dernier = DernierBloc(*region);
        m_derniers[fichier] = EmpreinteDePlage(lu, tampons, dernier.Debut, dernier.Fin);
        m_etats[fichier] = LuAvecDernier;
    }
}
