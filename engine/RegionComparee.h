#pragma once

#include <algorithm>
#include <cstdint>

// The bytes of a file that the content comparison reads, for files of one
// size: all of them, or with a comparison limit the blocks it reads from
// the start and from its repositioning near the end. Two files of that
// size are identical for the search exactly when their bytes agree there.
struct RegionComparee {
    struct Plage {
        uint64_t Debut = 0;
        uint64_t Fin = 0;
    };

    Plage Plages[2];
    int Nombre = 0;

    [[nodiscard]] uint64_t Longueur() const {
        uint64_t longueur = 0;
        for (int p = 0; p < Nombre; ++p) {
            longueur += Plages[p].Fin - Plages[p].Debut;
        }
        return longueur;
    }
};

inline constexpr uint64_t TailleBloc = 4096;

// The last block the comparison reads (empty when it reads nothing).
[[nodiscard]] inline RegionComparee::Plage DernierBloc(const RegionComparee& region) {
    if (region.Nombre == 0) {
        return {};
    }
    const RegionComparee::Plage& plage = region.Plages[region.Nombre - 1];
    return {plage.Fin - std::min(plage.Fin - plage.Debut, TailleBloc), plage.Fin};
}

// `limiter`, `blocsMax` and `moitieBlocs` as LimiterComparaison, BlocsMax
// and MoitieBlocs.
[[nodiscard]] RegionComparee RegionPour(uint64_t taille, bool limiter, int64_t blocsMax,
                                        int64_t moitieBlocs);
