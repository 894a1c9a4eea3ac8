/*
 * Picks a unit by thresholds of 1000 and formats with the current decimal separator: below 1000 as
 * whole bytes, above that with two decimals, so 2500000 is 2.5 and gives "2,50" followed by
 * Message(52).
 */
#include "common/FormaterTaille.h"

#include "common/FormaterNombre.h"
#include "common/Messages.h"

std::string FormaterTaille(std::uint64_t octets) {
    // Compared as a signed count, as sizes always have been.
    const auto taille = static_cast<std::int64_t>(octets);
    if (taille == 0) {
        return "0" + Message(50);
    }
    if (taille < 1000) {
        return FormaterNombre(taille, "##0") + Message(50);
    }
    const auto reel = static_cast<double>(taille);
    if (taille < 1000000) {
        return FormaterMotif(reel / 1e3, "##0.00") + Message(51);
    }
    if (taille < 1000000000) {
        return FormaterMotif(reel / 1e6, "##0.00") + Message(52);
    }
    return FormaterMotif(reel / 1e9, "### ##0.00") + Message(56);
}
