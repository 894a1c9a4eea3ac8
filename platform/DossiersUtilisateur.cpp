/*
 * Resolves the user's home and the XDG data and configuration folders from the environment. Each
 * XDG folder falls back to a subfolder of the home.
 */
#include "platform/DossiersUtilisateur.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace {

std::string DossierXdg(const char* variable, const char* sousDossierPersonnel) {
    const char* valeur = std::getenv(variable);
    // Only an absolute value counts: an unset, empty or relative variable falls back, so "config"
    // gives ~/.config and not a folder under the working directory.
    if (valeur != nullptr && valeur[0] == '/') {
        return valeur;
    }
    return DossierPersonnel() + sousDossierPersonnel;
}

} // namespace

std::string DossierPersonnel() {
    const char* home = std::getenv("HOME");
    // An empty HOME is treated like an unset one and falls back to the account's home folder.
    if (home != nullptr && *home != '\0') {
        return home;
    }
    const passwd* utilisateur = ::getpwuid(::getuid());
    // Empty when neither HOME nor the account database gives a home, so the XDG folders then
    // become "/.local/share" and "/.config".
    return utilisateur != nullptr && utilisateur->pw_dir != nullptr ? utilisateur->pw_dir : "";
}

std::string DossierDonneesUtilisateur() {
    return DossierXdg("XDG_DATA_HOME", "/.local/share");
}

std::string DossierConfigurationUtilisateur() {
    return DossierXdg("XDG_CONFIG_HOME", "/.config");
}
