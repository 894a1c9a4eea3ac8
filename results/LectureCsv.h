#pragma once

#include "results/DestinationListe.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The rows of a CSV list, one line at a time, with what earlier lines
// decided: whether the list has shown a duplicates row yet, whether it has
// become a uniques list, and the group number of the last duplicates row.
class LectureCsv {
  public:
    explicit LectureCsv(DestinationListe& destination) : m_destination(destination) {}

    void Ligne(std::string_view ligne);

    // The group field of a duplicates row: an optional sign and decimal
    // digits that fit 64 bits, nothing else.
    [[nodiscard]] static std::optional<int64_t> NumeroDeGroupe(std::string_view champ);

  private:
    DestinationListe& m_destination;
    bool m_doublons = true;
    bool m_aucunDouble = true;
    int64_t m_dernierNumero = 0;
};
