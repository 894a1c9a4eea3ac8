#pragma once

#include <string>

// The user's regional formats. The window sets them from the system locale
// at start-up, before any worker thread runs; tests set fixed ones. The
// defaults are those of a French user.
struct ParametresRegionaux {
    std::string separateurDecimal = ",";
    // Formats in the notation of FormaterDateHeure (DateHeure.h).
    std::string formatDateCourte = "dd/MM/yyyy";
    std::string formatHeureLongue = "HH:mm:ss";

    [[nodiscard]] static const ParametresRegionaux& Courants();
    static void Definir(ParametresRegionaux parametres);
};
