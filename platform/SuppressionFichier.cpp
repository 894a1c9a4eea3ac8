/*
 * Deletes one entry by name with unlinkat, through EntreeAtteinte so that long paths are reached.
 */
#include "platform/SuppressionFichier.h"

#include "platform/EntreeAtteinte.h"

#include <unistd.h>

bool SupprimerFichier(const std::string& chemin) {
    if (chemin.empty())
        return false;
    const EntreeAtteinte fichier(chemin);
    // Flag 0 makes unlinkat refuse folders; a symbolic link itself is removed, not its target.
    return ::unlinkat(fichier.Dossier(), fichier.Nom(), 0) == 0;
}
