/*
 * Tells folders from other entries by running fstatat through EntreeAtteinte, so paths of any
 * length work. A path that cannot be stat'ed is neither a folder nor a file.
 */
#include "platform/Existence.h"

#include "platform/EntreeAtteinte.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace {

bool Attributs(const std::string& chemin, struct stat& etat) {
    // An empty path never exists.
    if (chemin.empty())
        return false;
    const EntreeAtteinte entree(chemin);
    // Flags 0 make fstatat follow symbolic links, so a link is judged by its target.
    return ::fstatat(entree.Dossier(), entree.Nom(), &etat, 0) == 0;
}

} // namespace

bool DossierExiste(const std::string& chemin) {
    struct stat etat {};
    return Attributs(chemin, etat) && S_ISDIR(etat.st_mode);
}

bool FichierExiste(const std::string& chemin) {
    struct stat etat {};
    return Attributs(chemin, etat) && !S_ISDIR(etat.st_mode);
}
