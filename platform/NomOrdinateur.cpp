/*
 * Reads the host name and keeps it only when it is short enough.
 */
#include "platform/NomOrdinateur.h"

#include <climits>
#include <unistd.h>

namespace {

constexpr std::size_t kLongueurMax = 15;

} // namespace

std::string NomOrdinateur() {
    char nom[HOST_NAME_MAX + 1] = {};
    // One byte is kept back, so the zeroed array always stays terminated even if gethostname
    // truncates without a final zero.
    if (::gethostname(nom, sizeof nom - 1) != 0) {
        return {};
    }
    std::string texte(nom);
    // A longer name is dropped rather than cut, giving empty.
    return texte.size() <= kLongueurMax ? texte : std::string();
}
