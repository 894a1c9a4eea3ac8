#pragma once

#include "checking/ReglesCochage.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A file of a group, as keeping one file looks at it.
struct FichierGroupe {
    std::string_view Nom;
    // The DOS time stamp, compared as a signed number.
    int32_t Date = 0;
};

// The file a fully checked group keeps: the index, in the group, of the row
// to uncheck.
// - Oldest: the smallest time stamp, the earliest row among equals.
// - Newest: the greatest time stamp, the latest row among equals.
// - By priority words: from the second row on, the first whose name holds
//   none of `motsPriorite`; the first row when every later one holds one.
[[nodiscard]] size_t GarderUnFichier(const ReglesCochage& regles,
                                     const std::vector<std::string>& motsPriorite,
                                     std::span<const FichierGroupe> groupe);
