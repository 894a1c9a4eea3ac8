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
    void Agrandir(int32_t nombre) {
        if (static_cast<std::size_t>(nombre) > m_etats.size()) {
            m_empreintes.resize(nombre, 0);
            m_derniers.resize(nombre, 0);
            m_etats.resize(nombre, Inconnu);
        }
    }

    // Reads the first block of `fichier` unless it is known already, and
    // with `region` given its last compared block when the region is longer
    // than one block.
    void Lire(const EtatRecherche& etat, int32_t fichier, OuvreurFichiers& ouvreur,
              TamponsComparaison& tampons, const RegionComparee* region = nullptr);

    [[nodiscard]] bool Illisible(int32_t fichier) const { return m_etats[fichier] == NonOuvert; }
    [[nodiscard]] uint64_t Empreinte(int32_t fichier) const { return m_empreintes[fichier]; }
    [[nodiscard]] bool DernierConnu(int32_t fichier) const {
        return m_etats[fichier] == LuAvecDernier;
    }
    [[nodiscard]] uint64_t Dernier(int32_t fichier) const { return m_derniers[fichier]; }

  private:
    static constexpr uint8_t Inconnu = 0;
    static constexpr uint8_t Lu = 1;
    static constexpr uint8_t NonOuvert = 2;
    static constexpr uint8_t LuAvecDernier = 3;

    std::vector<uint64_t> m_empreintes;
    std::vector<uint64_t> m_derniers;
    std::vector<uint8_t> m_etats;
};
