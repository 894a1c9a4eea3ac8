#include "engine/PremiersBlocs.h"

#include <algorithm>

void PremiersBlocs::Lire(const EtatRecherche& etat, int32_t fichier, OuvreurFichiers& ouvreur,
                         TamponsComparaison& tampons) {
    const CFichier& f = etat.Fichiers[fichier];
    if (m_etats[fichier] != Inconnu || f.Taille == 0) {
        return;
    }
    // The comparison reads the first block of every file it compares,
    // whatever the limit, unless the limit allows no block at all.
    const bool aucunBloc = etat.LimiterComparaison && etat.BlocsMax <= 0 &&
                           static_cast<int64_t>(f.Taille / TailleBloc) > etat.BlocsMax;
    const uint64_t fin = aucunBloc ? 0 : std::min(f.Taille, TailleBloc);
    m_etats[fichier] = EmpreinteDeFichier(ouvreur, tampons, f.Chemin, 0, fin, m_empreintes[fichier])
                           ? Lu
                           : NonOuvert;
}
