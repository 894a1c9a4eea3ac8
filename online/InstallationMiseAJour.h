#pragma once

#include <string>

enum class Installation {
    // No new executable was waiting.
    Aucune,
    Installee,
    // The new executable is not the publisher's: it and its signature were
    // removed, nothing changed.
    Refusee,
    // The running executable could not be kept aside: nothing changed, the
    // new executable waits where it is.
    Echec,
};

// At close, once an update is downloaded: the new executable of the program
// folder takes the name "Pairfind", and the running one (whatever its name)
// is kept as "delMe" after a mandatory update, else as "Pairfind.old". The
// new executable must carry the publisher's signature. "Pairfind" is
// replaced in one step, so there is never a moment without a program to
// start.
[[nodiscard]] Installation InstallerMiseAJour(const std::string& dossierProgramme,
                                              const std::string& cheminExecutable, bool obligatoire,
                                              const std::string& clePublique);
