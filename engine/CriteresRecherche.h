#pragma once

#include <cstdint>
#include <string>
#include <vector>

// What a search looks for and where: set before the workers start, only read
// while they run. Made from the wizard's choices by DefinirCriteres.
struct CriteresRecherche {
    bool ModeDoublons = true;
    bool MemeTaille = false;
    bool MemeContenu = false;
    bool LimiterComparaison = false;
    bool MemeNom = false;
    bool MemeExtension = false;
    bool MemeDate = false;
    // Blocks of 4096 bytes compared per file, -1 for the whole file.
    int64_t BlocsMax = -1;
    // Size bounds in bytes, -1 for none.
    int64_t TailleMin = -1;
    int64_t TailleMax = -1;
    // Lower-case extensions with their dot, kept (FiltreInclusion) or left out.
    std::vector<std::string> Extensions;
    bool FiltreInclusion = false;
    bool InclureCaches = false;
    // Entries "<absolute folder>/" or "<absolute folder>/*".
    std::vector<std::string> Racines;
    // Folders left out wherever the walk meets them, also below a selected
    // ancestor: the protected folders when file protection is on.
    std::vector<std::string> DossiersExclus;
    // Files left out wherever the walk meets them, whatever the path or link
    // it meets them through: the list and the report that an automatic run
    // writes over once the search is over.
    std::vector<std::string> FichiersExclus;

    bool operator==(const CriteresRecherche&) const = default;
};
