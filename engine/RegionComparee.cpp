#include "engine/RegionComparee.h"

#include <algorithm>

RegionComparee RegionPour(uint64_t taille, bool limiter, int64_t blocsMax, int64_t moitieBlocs) {
    RegionComparee region;
    const auto ajouter = [&](uint64_t debut, uint64_t fin) {
        fin = std::min(fin, taille);
        if (fin > debut) {
            region.Plages[region.Nombre++] = {debut, fin};
        }
    };
    if (!limiter || static_cast<int64_t>(taille / TailleBloc) <= blocsMax) {
        ajouter(0, taille);
        return region;
    }
    // Blocks are read from the start until the one after block MoitieBlocs;
    // the rest of the BlocsMax blocks come from MoitieBlocs blocks before the
    // end.
    const int64_t debutLu = std::max<int64_t>(0, std::min(blocsMax, moitieBlocs + 2));
    ajouter(0, static_cast<uint64_t>(debutLu) * TailleBloc);
    const int64_t resteLu = blocsMax - debutLu;
    if (resteLu > 0) {
        const uint64_t reprise = taille - static_cast<uint64_t>(moitieBlocs) * TailleBloc;
        ajouter(reprise, reprise + static_cast<uint64_t>(resteLu) * TailleBloc);
    }
    return region;
}
