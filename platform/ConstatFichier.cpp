/*
 * Compares a path's current entry with a recorded size and DOS date, using fstatat with
 * AT_SYMLINK_NOFOLLOW so a link itself is examined. Missing entries are Absent. Any other stat
 * error, a non-regular file, or a size or time mismatch counts as Modifie.
 */
#include "platform/ConstatFichier.h"

#include "platform/DateDos.h"
#include "platform/EntreeAtteinte.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

ConstatFichier ConstaterFichier(const std::string& chemin, uint64_t taille, int32_t dateDos) {
    struct stat etat {};
    const EntreeAtteinte fichier(chemin);
    // ENOTDIR also means Absent: a folder on the path has become a file.
    if (::fstatat(fichier.Dossier(), fichier.Nom(), &etat, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ConstatFichier::Absent
                                                   : ConstatFichier::Modifie;
    // Times are compared after packing into DOS format, so they match to two seconds, as the
    // records keep them.
    if (!S_ISREG(etat.st_mode) || static_cast<uint64_t>(etat.st_size) != taille ||
        DateDosDepuisInstant(etat.st_mtime) != dateDos)
        return ConstatFichier::Modifie;
    return ConstatFichier::Inchange;
}
