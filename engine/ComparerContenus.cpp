/*
 * Compares two files' contents over the region the comparison reads, and fingerprints byte ranges,
 * using one pair of per-worker buffers for every read. The comparison reads the same offset of
 * both files into the two buffers; the fingerprints use only the first buffer.
 */
#include "engine/ComparerContenus.h"

#include "engine/Empreinte.h"
#include "engine/FichierLu.h"

#include <algorithm>
#include <cstring>

Comparaison ComparerContenus(OuvreurFichiers& ouvreur, const CheminFichier& premier,
                             const CheminFichier& second, const RegionComparee& region,
                             const std::atomic<int32_t>& arret, TamponsComparaison& tampons) {
    FichierLu a = ouvreur.Ouvrir(premier);
    if (!a.Ouvert()) {
        return Comparaison::EchecPremier;
    }
    FichierLu b = ouvreur.Ouvrir(second);
    if (!b.Ouvert()) {
        return Comparaison::EchecSecond;
    }
    for (int p = 0; p < region.Nombre; ++p) {
        const RegionComparee::Plage& plage = region.Plages[p];
        for (uint64_t position = plage.Debut; position < plage.Fin;) {
            if (arret.load(std::memory_order_relaxed) != 0) {
                return Comparaison::Arretee;
            }
            // A piece is the buffer size or what is left of the range: a range of 600 KiB is read
            // as 256, 256, then 88 KiB.
            const auto morceau = static_cast<std::size_t>(
                std::min<uint64_t>(TamponsComparaison::Taille, plage.Fin - position));
            const std::size_t lusA = a.Lire(position, tampons.Premier(), morceau);
            const std::size_t lusB = b.Lire(position, tampons.Second(), morceau);
            // Unequal counts mean one file ended first in this range, which counts as a
            // difference; with equal counts memcmp needs only lusA bytes.
            if (lusA != lusB || std::memcmp(tampons.Premier(), tampons.Second(), lusA) != 0) {
                return Comparaison::Differents;
            }
            // Both files ended early by the same amount: nothing more of this range exists, so the
            // next range is tried.
            if (lusA < morceau) {
                break;
            }
            position += morceau;
        }
    }
    // A stop seen after the last piece still gives Arretee rather than Identiques.
    return arret.load() != 0 ? Comparaison::Arretee : Comparaison::Identiques;
}

uint64_t EmpreinteDePlage(FichierLu& fichier, TamponsComparaison& tampons, uint64_t debut,
                          uint64_t fin) {
    uint64_t empreinte = fin - debut;
    while (debut < fin) {
        const auto morceau =
            static_cast<std::size_t>(std::min<uint64_t>(TamponsComparaison::Taille, fin - debut));
        const std::size_t lus = fichier.Lire(debut, tampons.Premier(), morceau);
        // The range length seeds the value, then each piece's fingerprint is folded in after a
        // multiply, so piece order counts; a short read folds in what it got and stops.
        empreinte = empreinte * 0x9E3779B97F4A7C15ull ^ Empreinte(tampons.Premier(), lus);
        if (lus < morceau) {
            break;
        }
        debut += morceau;
    }
    return empreinte;
}

bool EmpreinteDeFichier(OuvreurFichiers& ouvreur, TamponsComparaison& tampons,
                        const CheminFichier& chemin, uint64_t debut, uint64_t fin,
                        uint64_t& empreinte) {
    FichierLu fichier = ouvreur.Ouvrir(chemin);
    if (!fichier.Ouvert()) {
        return false;
    }
    // empreinte is written only on success; on failure the caller's value is left as it was.
    empreinte = EmpreinteDePlage(fichier, tampons, debut, fin);
    return true;
}
