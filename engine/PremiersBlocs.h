#pragma once

#include "engine/ComparerContenus.h"
#include "engine/EtatRecherche.h"

#include <cstdint>
#include <vector>

// The fingerprint of the first compared block of each file of the search,
// taken when the verification begins: files of one key class that differ
// there need never be compared. In crowded key classes of larger files the
// last compared block is fingerprinted too, with the same opening. Once
// sized, several threads may read distinct files.
class PremiersBlocs {
  public:
    void Vider() {
        m_empreintes = {};
        m_derniers = {};
        m_etats = {};
    }
    // Room for files 0 to `nombre` - 1; the last blocks are only kept with
    // `avecDerniers` (8 bytes a file that searches of small files never use).
    void Agrandir(int32_t nombre, bool avecDerniers) {
        const auto taille = static_cast<std::size_t>(nombre);
        if (taille > m_etats.size()) {
            m_empreintes.resize(taille, 0);
            m_etats.resize(taille, Inconnu);
        }
        if (avecDerniers && taille > m_derniers.size()) {
            m_derniers.resize(taille, 0);
        }
    }

    // A file whose first block is wanted, and with `AvecDernier` its last
    // compared block too (when the last blocks are kept).
    struct Demande {
        int32_t Fichier;
        bool AvecDernier;
    };

    // Reads the blocks of each demand whose file is not known already. Every
    // file is opened and its blocks announced to the system before the first
    // is read: on a cold cache the reads then wait for the disk together
    // instead of one after the other. Several threads may read distinct files.
    void Lire(const EtatRecherche& etat, const std::vector<Demande>& demandes,
              OuvreurFichiers& ouvreur, TamponsComparaison& tampons);

    [[nodiscard]] bool Illisible(int32_t fichier) const { return m_etats[fichier] == NonOuvert; }
    [[nodiscard]] uint64_t Empreinte(int32_t fichier) const { return m_empreintes[fichier]; }
    [[nodiscard]] bool DernierConnu(int32_t fichier) const {
        return m_etats[fichier] == LuAvecDernier;
    }
    [[nodiscard]] uint64_t Dernier(int32_t fichier) const { return m_derniers[fichier]; }

  private:
    // The bytes of a file to read: its first block, and its last compared
    // block when it is wanted and lies beyond the first.
    struct Plages {
        uint64_t FinPremier = 0;
        RegionComparee::Plage Dernier;
        bool AvecDernier = false;
    };
    [[nodiscard]] Plages PlagesDe(const EtatRecherche& etat, const Demande& demande) const;

    static constexpr uint8_t Inconnu = 0;
    static constexpr uint8_t Lu = 1;
    static constexpr uint8_t NonOuvert = 2;
    static constexpr uint8_t LuAvecDernier = 3;

    std::vector<uint64_t> m_empreintes;
    std::vector<uint64_t> m_derniers;
    std::vector<uint8_t> m_etats;
};
