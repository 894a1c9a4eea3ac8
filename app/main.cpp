#include "app/ChargementFenetres.h"
#include "app/EntreeProgramme.h"
#include "app/ExecutionSansFenetre.h"
#include "app/ParametresRegionauxSysteme.h"
#include "app/Version.h"
#include "platform/DossierProgramme.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

// The executable holds what runs without any window (the version, the
// uninstaller's call, an unattended search with no display) and links Qt
// Core alone; every other run goes through the windows module.

namespace {

void EcrireSurErreurStandard(const std::string& texte) {
    std::fprintf(stderr, "%s\n", texte.c_str());
    std::fflush(stderr);
}

// An automatic run with no display to show a window on needs no window.
void LancerSansFenetre(int argc, char* argv[], const std::vector<std::string>& arguments) {
    QCoreApplication application(argc, argv);
    AdopterParametresRegionauxDuSysteme();
    static_cast<void>(PreparerDemarrage(arguments, CheminExecutable(), EcrireSurErreurStandard));
    ExecuterSansFenetre(arguments, DossierProgramme());
}

int Executer(int argc, char* argv[]) {
    const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
    if (VersionDemandee(arguments)) {
        std::printf("Pairfind %s\n", VersionProgramme);
        return 0;
    }
    if (DesinstallationDemandee(arguments)) {
        RetirerCommandesMenuContextuel();
        return 0;
    }
    if (AucunAffichage() && RechercheAutomatiqueDemandee(arguments, DossierProgramme())) {
        LancerSansFenetre(argc, argv, arguments);
        return 0;
    }
    return ExecuterAvecFenetres(argc, argv);
}

} // namespace

// The exit code is 0, whatever happened, but for a program folder without its
// windows module.
int main(int argc, char* argv[]) {
    try {
        return Executer(argc, argv);
    } catch (const std::exception& erreur) {
        std::fprintf(stderr, "%s\n", erreur.what());
    }
    return 0;
}
