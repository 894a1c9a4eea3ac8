/*
 * Reads a whole file, writes one with an optional modification time, and tests whether a path
 * exists without following links.
 */
#include "tests/support/Fichiers.h"

#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

std::string ContenuFichier(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    std::ostringstream contenu;
    contenu << fichier.rdbuf();
    return contenu.str();
}

bool EcrireFichier(const std::string& chemin, std::string_view octets, std::time_t date) {
    std::ofstream sortie(chemin, std::ios::binary | std::ios::trunc);
    sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    sortie.close();
    // The times are set after close so the write cannot change them; 0 means keep the current
    // time.
    if (date != 0) {
        const timespec dates[2] = {{date, 0}, {date, 0}};
        ::utimensat(AT_FDCWD, chemin.c_str(), dates, 0);
    }
    return !sortie.fail();
}

bool Existe(const std::string& chemin) {
    struct stat etat {};
    return ::lstat(chemin.c_str(), &etat) == 0;
}
