#include "platform/SuppressionFichier.h"

#include <unistd.h>

bool SupprimerFichier(const std::string& chemin) {
    return !chemin.empty() && ::unlink(chemin.c_str()) == 0;
}
