#pragma once

#include "results/DestinationListe.h"

#include <atomic>
#include <cstdint>
#include <string>

enum class IssueLecture {
    Terminee,
    // The stop code was no longer 0 before a line or section.
    Annulee,
    // The file could not be opened or read; what was read before a read
    // failure has been handed on.
    Illisible,
};

// A list written as CSV: duplicates rows ",N,name,size,date,folder" form
// groups by runs of equal N; uniques rows ",name,size,date,folder" (in a
// list without duplicates rows) form a uniques list. Every other line is
// passed over without a word. Sizes and dates of the list are not read.
[[nodiscard]] IssueLecture LireListeCsv(const std::string& fichier, DestinationListe& destination,
                                        const std::atomic<int32_t>& arret);

// A list written as INI: each section is a group and each non-empty value
// a path in it, in file order; names of sections and keys are not read.
[[nodiscard]] IssueLecture LireListeIni(const std::string& fichier, DestinationListe& destination,
                                        const std::atomic<int32_t>& arret);
