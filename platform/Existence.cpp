#include "platform/Existence.h"

#include <sys/stat.h>

bool DossierExiste(const std::string& chemin) {
    struct stat etat {};
    return !chemin.empty() && ::stat(chemin.c_str(), &etat) == 0 && S_ISDIR(etat.st_mode);
}

bool FichierExiste(const std::string& chemin) {
    struct stat etat {};
    return !chemin.empty() && ::stat(chemin.c_str(), &etat) == 0 && !S_ISDIR(etat.st_mode);
}
