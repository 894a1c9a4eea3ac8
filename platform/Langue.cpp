/*
 * Reads the locale variables in their POSIX order of precedence. An empty variable counts as
 * unset, and the first set one alone decides.
 */
#include "platform/Langue.h"

#include <cstdlib>
#include <string_view>

bool LangueUtilisateurFrancaise() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* valeur = std::getenv(variable);
        if (valeur != nullptr && *valeur != '\0') {
            return std::string_view(valeur).starts_with("fr_FR");
        }
    }
    return false;
}
