/*
 * Opens a path of any length by walking it in pieces shorter than PATH_MAX. Each piece ends at a
 * "/" and is opened as a folder relative to the previous one, and only the last descriptor is kept
 * open.
 */
#include "platform/OuvrirChemin.h"

#include "platform/Descripteur.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <string>

namespace {

// The longest part of `chemin` that ends at a separator and fits one call.
std::size_t LongueurTroncon(std::string_view chemin) {
    // Searching back from PATH_MAX - 1 keeps each piece within the system limit. A "/" at 0 only
    // would give an empty piece, so it is treated like no "/" at all.
    const std::size_t barre = chemin.rfind('/', PATH_MAX - 1);
    return barre == std::string_view::npos || barre == 0 ? 0 : barre;
}

} // namespace

int OuvrirChemin(int dossier, std::string_view chemin, int drapeaux, mode_t mode) {
    Descripteur courant;
    int depuis = dossier;
    while (chemin.size() >= PATH_MAX) {
        const std::size_t longueur = LongueurTroncon(chemin);
        if (longueur == 0) {
            errno = ENAMETOOLONG;
            return -1;
        }
        const std::string troncon(chemin.substr(0, longueur));
        // O_PATH opens the folder only to look up names below it, without needing read permission
        // on it.
        Descripteur suivant(::openat(depuis, troncon.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!suivant.Ouvert()) {
            return -1;
        }
        // The move assignment closes the previous folder once the next one is open, so at most two
        // descriptors are held at a time.
        courant = std::move(suivant);
        depuis = courant.Valeur();
        // The piece and its "/" are dropped: with a "/" at 3000 in a path of 5000 bytes, 4999 -
        // 3000 = 1999 bytes are left for the last call.
        chemin.remove_prefix(longueur + 1);
    }
    return ::openat(depuis, std::string(chemin).c_str(), drapeaux, mode);
}
