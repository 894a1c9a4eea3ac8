#pragma once

#include <cstdint>
#include <string>

// Number patterns: "#" is a digit position that writes nothing where the
// number has no digit, "0" one that writes "0" there, "." the place of the
// decimal separator, and every other character (the space included) is
// written as it stands, also before the first digit. Digits fill the
// integer positions from the right; digits beyond the leftmost position are
// all written there. The fraction is rounded half away from zero to the
// number of fraction positions.
//   FormaterMotif(5.5, "### ##0.00", ",") == " 5,50"

[[nodiscard]] std::string FormaterMotif(double valeur, const std::string& motif,
                                        const std::string& separateurDecimal);
// With the decimal separator of ParametresRegionaux::Courants().
[[nodiscard]] std::string FormaterMotif(double valeur, const std::string& motif);

// An integer with an integer pattern ("### ### ##0", "### ### ###"), exact
// over the whole 64-bit range: FormaterNombre(1234, "### ### ##0") == " 1 234".
[[nodiscard]] std::string FormaterNombre(std::int64_t valeur, const std::string& motif);
