#include "platform/DossierReglages.h"

#include "platform/DossiersUtilisateur.h"

#include <filesystem>
#include <unistd.h>

bool DossierModifiable(const std::string& dossier) {
    return ::access(dossier.c_str(), W_OK | X_OK) == 0;
}

std::string DossierReglages(const std::string& dossierProgramme) {
    if (DossierModifiable(dossierProgramme)) {
        return dossierProgramme;
    }
    const auto dossier = DossierConfigurationUtilisateur() + "/Pairfind/";
    // A folder that cannot be made shows up at the first write, whose
    // failure the settings report with the file's path.
    std::error_code ignoree;
    std::filesystem::create_directories(dossier, ignoree);
    return dossier;
}
