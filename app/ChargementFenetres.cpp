#include "app/ChargementFenetres.h"

#include "app/ExecutionAvecFenetres.h"
#include "platform/DossierProgramme.h"

#include <cstdio>
#include <dlfcn.h>
#include <string>

namespace {

int Echec(const std::string& raison) {
    std::fprintf(stderr,
                 "Pairfind cannot open its windows: %s\n"
                 "The file " PAIRFIND_MODULE_FENETRES " must be in the program's folder, beside "
                 "the executable; reinstall the program.\n",
                 raison.c_str());
    return 1;
}

} // namespace

int ExecuterAvecFenetres(int argc, char* argv[]) {
    // Only an absolute path: a bare name would make dlopen search the
    // library path, and a relative one the working folder.
    const std::string dossier = DossierProgramme();
    if (dossier.front() != '/')
        return Echec("the program's own folder is unknown");
    const std::string module = dossier + PAIRFIND_MODULE_FENETRES;
    // Never closed: the windows' static objects live until the process ends.
    void* bibliotheque = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (bibliotheque == nullptr)
        return Echec(::dlerror());
    const auto entree = reinterpret_cast<PointEntreeFenetres>(
        ::dlsym(bibliotheque, "PairfindExecuterAvecFenetres"));
    if (entree == nullptr)
        return Echec(module + " is not this program's windows module");
    return entree(argc, argv);
}
