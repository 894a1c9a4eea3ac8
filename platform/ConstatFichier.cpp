#include "platform/ConstatFichier.h"

#include "platform/DateDos.h"

#include <cerrno>
#include <sys/stat.h>

ConstatFichier ConstaterFichier(const std::string& chemin, uint64_t taille, int32_t dateDos) {
    struct stat etat {};
    if (::lstat(chemin.c_str(), &etat) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ConstatFichier::Absent
                                                   : ConstatFichier::Modifie;
    if (!S_ISREG(etat.st_mode) || static_cast<uint64_t>(etat.st_size) != taille ||
        DateDosDepuisInstant(etat.st_mtime) != dateDos)
        return ConstatFichier::Modifie;
    return ConstatFichier::Inchange;
}
