#pragma once

#include "bench/corpus/Aleatoire.h"
#include "bench/corpus/PlanCorpus.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

// The bytes of one planned content, produced in order in pieces of any size.
class FluxContenu {
  public:
    FluxContenu(const PlanCorpus& plan, const ContenuPrevu& contenu);

    [[nodiscard]] uint64_t Restant() const { return m_restant; }
    // Fills the start of `tampon` with the next bytes; returns how many.
    size_t Lire(std::span<std::byte> tampon);

  private:
    Aleatoire m_prefixe;
    Aleatoire m_propre;
    uint64_t m_resteDuPrefixe;
    uint64_t m_restant;
};

struct BilanEcriture {
    uint64_t NbFichiers = 0;
    uint64_t Octets = 0;
    std::string Erreur; // empty when every file was written
};

// Writes every folder and file of the plan below `racine`, which must not hold
// another corpus (the caller empties it).
[[nodiscard]] BilanEcriture EcrireCorpus(const PlanCorpus& plan,
                                         const std::filesystem::path& racine);
