#pragma once

#include "engine/FichierLu.h"
#include "engine/RegionComparee.h"

#include <atomic>
#include <cstdint>
#include <memory>

enum class Comparaison { Identiques, Differents, EchecPremier, EchecSecond, Arretee };

// Two read buffers, allocated once per worker.
class TamponsComparaison {
  public:
    static constexpr std::size_t Taille = 256 * 1024;

    TamponsComparaison()
        : m_premier(std::make_unique_for_overwrite<unsigned char[]>(Taille)),
          m_second(std::make_unique_for_overwrite<unsigned char[]>(Taille)) {}

    [[nodiscard]] unsigned char* Premier() { return m_premier.get(); }
    [[nodiscard]] unsigned char* Second() { return m_second.get(); }

  private:
    std::unique_ptr<unsigned char[]> m_premier;
    std::unique_ptr<unsigned char[]> m_second;
};

// The content comparison of two files of one size, byte by byte over the
// region the comparison reads: the first file is opened first, the second
// only when the first could be opened. It reads large pieces at a time and
// stops at the first difference; `arret` is tested between pieces. A file
// that turns out shorter than the region differs from a complete one.
[[nodiscard]] Comparaison ComparerContenus(OuvreurFichiers& ouvreur, const CheminFichier& premier,
                                           const CheminFichier& second,
                                           const RegionComparee& region,
                                           const std::atomic<int32_t>& arret,
                                           TamponsComparaison& tampons);

// Fingerprint of the bytes of [debut, fin) of an open file, read in large
// pieces.
[[nodiscard]] uint64_t EmpreinteDePlage(FichierLu& fichier, TamponsComparaison& tampons,
                                        uint64_t debut, uint64_t fin);

// Fingerprint of the bytes of [debut, fin) of a file, read in large pieces;
// false when the file cannot be opened. Different fingerprints prove the
// bytes differ; equal ones prove nothing.
[[nodiscard]] bool EmpreinteDeFichier(OuvreurFichiers& ouvreur, TamponsComparaison& tampons,
                                      const CheminFichier& chemin, uint64_t debut, uint64_t fin,
                                      uint64_t& empreinte);
