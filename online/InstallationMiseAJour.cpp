/*
 * Replaces the program with a downloaded executable once its signature checks out. The new file
 * and its signature sit in the program folder. The running executable is first kept under a second
 * name, then the new file gets permissions and is renamed over the installed name. The result
 * tells apart nothing to install, a refused signature, a failure and success.
 */
#include "online/InstallationMiseAJour.h"

#include "online/MiseAJour.h"
#include "platform/SignatureEd25519.h"

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A second name for the running executable: a hard link keeps the very same
// file; a copy where the file system has no links.
bool GarderDeCote(const std::string& executable, const std::string& cible) {
    std::error_code erreur;
    // Any earlier file with that name is removed first, because link fails when the target already
    // exists.
    fs::remove(cible, erreur);
    if (::link(executable.c_str(), cible.c_str()) == 0) {
        return true;
    }
    return fs::copy_file(executable, cible, erreur) && !erreur;
}

} // namespace

Installation InstallerMiseAJour(const std::string& dossierProgramme,
                                const std::string& cheminExecutable, bool obligatoire,
                                const std::string& clePublique) {
    const std::string nouvel = dossierProgramme + kNouvelExecutable;
    const std::string signature = dossierProgramme + kSignatureNouvelExecutable;
    std::error_code erreur;
    if (!fs::is_regular_file(nouvel, erreur)) {
        return Installation::Aucune;
    }
    // A bad signature deletes both files, so a later call finds nothing to install.
    if (!SignatureValide(nouvel, signature, clePublique)) {
        fs::remove(nouvel, erreur);
        fs::remove(signature, erreur);
        return Installation::Refusee;
    }
    const std::string ancien = dossierProgramme + (obligatoire ? "delMe" : "Pairfind.old");
    if (!GarderDeCote(cheminExecutable, ancien)) {
        return Installation::Echec;
    }
    const auto droits = fs::status(cheminExecutable, erreur).permissions();
    // The new file gets the running executable's permissions, or owner read, write and execute if
    // those couldn't be read.
    fs::permissions(nouvel, erreur ? fs::perms::owner_all : droits, erreur);
    const std::string installe = dossierProgramme + kNomExecutable;
    if (::rename(nouvel.c_str(), installe.c_str()) != 0) {
        return Installation::Echec;
    }
    fs::remove(signature, erreur);
    // When the running executable lives under another name, that name is removed too; its content
    // stays under the name kept aside.
    if (fs::path(cheminExecutable) != fs::path(installe)) {
        fs::remove(cheminExecutable, erreur);
    }
    return Installation::Installee;
}
