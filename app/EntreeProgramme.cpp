/*
 * Decides from the command line what happens before any window exists: the version or uninstall
 * requests, removing both desktop entries, and the start-up preparation. PreparerDemarrage derives
 * the program folder from the executable path and finishes an update's language file swap there.
 * It then reads the language choice from the settings folder, unless the start is hidden.
 */
#include "app/EntreeProgramme.h"

#include "app/LangueInterface.h"
#include "common/MessagesFrancais.h"
#include "platform/DossierReglages.h"
#include "platform/EntreeBureau.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

std::string DossierDe(const std::string& chemin) {
    // A path with no slash gives "./", and "/opt/x/prog" gives "/opt/x/": the slash is kept so
    // file names can be appended directly.
    const auto barre = chemin.rfind('/');
    return barre == std::string::npos ? std::string("./") : chemin.substr(0, barre + 1);
}

// Every outcome is ignored: a missing file is simply nothing to do.
void NettoyerMiseAJour(const std::string& dossierProgramme) {
    std::error_code ignoree;
    fs::remove(dossierProgramme + "delMe", ignoree);
    if (!fs::exists(dossierProgramme + "Pairfind.new.eng", ignoree)) {
        return;
    }
    // Order matters: any old copy is removed, the current file is set aside under the old name,
    // then the new file takes the current name.
    fs::remove(dossierProgramme + "Pairfind.old.eng", ignoree);
    fs::rename(dossierProgramme + "Pairfind.eng", dossierProgramme + "Pairfind.old.eng", ignoree);
    fs::rename(dossierProgramme + "Pairfind.new.eng", dossierProgramme + "Pairfind.eng", ignoree);
}

} // namespace

bool VersionDemandee(const std::vector<std::string>& arguments) {
    // Exactly one argument: "--version" followed by anything else is not this request.
    return arguments.size() == 1 && arguments.front() == "--version";
}

bool DesinstallationDemandee(const std::vector<std::string>& arguments) {
    return !arguments.empty() && arguments.front() == "UninstallPairfind";
}

void RetirerCommandesMenuContextuel() {
    SupprimerEntreeBureau(TableFrancaise().Message(4));
    SupprimerEntreeBureau(kCommandeAnglaise);
}

Demarrage PreparerDemarrage(const std::vector<std::string>& arguments,
                            const std::string& cheminExecutable, const AfficheurMessage& afficher) {
    const auto dossierProgramme = DossierDe(cheminExecutable);
    NettoyerMiseAJour(dossierProgramme);
    Demarrage demarrage;
    demarrage.Cachee = !arguments.empty() && arguments.front() == "hidden";
    // A hidden start returns before the settings are read, so Anglais stays false whatever
    // language was chosen.
    if (demarrage.Cachee || !AnglaisChoisi(DossierReglages(dossierProgramme))) {
        return demarrage;
    }
    demarrage.Anglais = ChargerLangueAnglaise(cheminExecutable);
    if (!demarrage.Anglais) {
        afficher("Unable to load the English language");
    }
    return demarrage;
}
