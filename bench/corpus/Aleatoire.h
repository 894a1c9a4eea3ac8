#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// A small, fast and fully specified generator (xoshiro256**, seeded through
// splitmix64): the corpora must come out byte for byte the same for a seed on
// every machine and library, which std::mt19937 with the std distributions does
// not promise.
class Aleatoire {
  public:
    explicit Aleatoire(uint64_t graine);

    uint64_t Suivant();
    // Uniform in [min, max], both included.
    uint64_t Entre(uint64_t min, uint64_t max);
    // Uniform in [0, 1).
    double Reel();
    // Bytes of the stream in order: successive calls give the same bytes
    // whatever the sizes asked for.
    void Remplir(std::span<std::byte> octets);

  private:
    uint64_t m_etat[4];
    uint64_t m_mot = 0;
    size_t m_octetsDuMot = 0; // bytes of m_mot not handed out yet, taken from its low end
};

// A seed of its own for each named use of a master seed, so adding a corpus or
// a draw never shifts the others.
[[nodiscard]] uint64_t DeriverGraine(uint64_t graine, std::string_view usage, uint64_t index = 0);
