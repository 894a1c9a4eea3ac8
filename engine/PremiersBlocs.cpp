/*
 * Fingerprints the first compared block of each requested file, and sometimes its last compared
 * block, into per-file tables. PlagesDe picks the byte ranges for one file. Lire works in two
 * passes over a batch: it opens every file and announces its ranges first, then fingerprints each.
 * A per-file state records the outcome: unread, read, unopenable, or read with its last block.
 */
#include "engine/PremiersBlocs.h"

#include <algorithm>

PremiersBlocs::Plages PremiersBlocs::PlagesDe(const EtatRecherche& etat,
                                              const Demande& demande) const {
    const CFichier& f = etat.Fichiers[demande.Fichier];
    Plages plages;
    // The comparison reads the first block of every file it compares,
    // whatever the limit, unless the limit allows no block at all.
    const bool aucunBloc = etat.LimiterComparaison && etat.BlocsMax <= 0 &&
                           static_cast<int64_t>(f.Taille / TailleBloc) > etat.BlocsMax;
    // With no block allowed this is 0; otherwise a 100-byte file gives [0, 100).
    plages.FinPremier = aucunBloc ? 0 : std::min(f.Taille, TailleBloc);
    // The last block is only taken when Agrandir sized m_derniers; otherwise AvecDernier stays
    // false.
    if (demande.AvecDernier && static_cast<std::size_t>(demande.Fichier) < m_derniers.size()) {
        const RegionComparee region =
            RegionPour(f.Taille, etat.LimiterComparaison, etat.BlocsMax, etat.MoitieBlocs.load());
        plages.AvecDernier = region.Longueur() > TailleBloc;
        plages.Dernier = DernierBloc(region);
    }
    return plages;
}

void PremiersBlocs::Lire(const EtatRecherche& etat, const std::vector<Demande>& demandes,
                         OuvreurFichiers& ouvreur, TamponsComparaison& tampons) {
    struct Ouverture {
        int32_t Fichier;
        Plages Octets;
        FichierLu Lu;
    };
    std::vector<Ouverture> ouvertures;
    ouvertures.reserve(demandes.size());
    for (const Demande& demande : demandes) {
        const CFichier& f = etat.Fichiers[demande.Fichier];
        // Files already read by an earlier run are skipped, and so are empty files, which stay
        // Inconnu with fingerprint 0.
        if (m_etats[demande.Fichier] != Inconnu || f.Taille == 0) {
            continue;
        }
        Ouverture ouverture{demande.Fichier, PlagesDe(etat, demande),
                            ouvreur.Ouvrir(etat.CheminDe(f))};
        if (!ouverture.Lu.Ouvert()) {
            // Illisible reports true from now on for this file.
            m_etats[demande.Fichier] = NonOuvert;
            continue;
        }
        ouverture.Lu.Annoncer(0, ouverture.Octets.FinPremier);
        // A last block that starts inside the first block is not announced on its own.
        if (ouverture.Octets.AvecDernier && ouverture.Octets.Dernier.Debut >= TailleBloc) {
            ouverture.Lu.Annoncer(ouverture.Octets.Dernier.Debut,
                                  ouverture.Octets.Dernier.Fin - ouverture.Octets.Dernier.Debut);
        }
        ouvertures.push_back(std::move(ouverture));
    }
    // Reading only starts once every file of the batch has been announced.
    for (Ouverture& ouverture : ouvertures) {
        const int32_t fichier = ouverture.Fichier;
        m_empreintes[fichier] =
            EmpreinteDePlage(ouverture.Lu, tampons, 0, ouverture.Octets.FinPremier);
        m_etats[fichier] = Lu;
        if (ouverture.Octets.AvecDernier) {
            m_derniers[fichier] =
                EmpreinteDePlage(ouverture.Lu, tampons, ouverture.Octets.Dernier.Debut,
                                 ouverture.Octets.Dernier.Fin);
            // This replaces Lu, so DernierConnu only holds when the last block was fingerprinted.
            m_etats[fichier] = LuAvecDernier;
        }
    }
}
