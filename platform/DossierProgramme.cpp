/*
 * Finds the running executable's path by reading the /proc/self/exe link, doubling the buffer
 * until the whole path fits, and gives the program folder by cutting that path after its last "/".
 */
#include "platform/DossierProgramme.h"

#include <unistd.h>
#include <vector>

std::string CheminExecutable() {
    std::vector<char> tampon(4096);
    for (;;) {
        const auto longueur = ::readlink("/proc/self/exe", tampon.data(), tampon.size());
        if (longueur < 0) {
            return {};
        }
        // readlink does not say when it truncated, so a result that fills the buffer exactly may
        // be cut: only a strictly shorter one is known to be whole.
        if (static_cast<std::size_t>(longueur) < tampon.size()) {
            return std::string(tampon.data(), static_cast<std::size_t>(longueur));
        }
        tampon.resize(tampon.size() * 2);
    }
}

std::string DossierProgramme() {
    const auto chemin = CheminExecutable();
    const auto barre = chemin.rfind('/');
    // A path with no "/", including the empty path of a failed read, falls back to "./".
    return barre == std::string::npos ? std::string("./") : chemin.substr(0, barre + 1);
}
