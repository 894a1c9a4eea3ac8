/*
 * Turns a language file into a TableMessages: each "key=text" line is unescaped and stored as a
 * numbered message when the key is all digits, otherwise as a named window text. LireTableMessages
 * starts from the French table, so the file only overrides it. LireTextesFichier starts from an
 * empty table, so the result shows exactly what the file holds.
 */
#include "common/FichierTableMessages.h"

#include "common/MessagesFrancais.h"

#include <fstream>

namespace {

// Only the pairs backslash-n and backslash-backslash are decoded, read left to right, so a
// backslash before any other character, or at the very end, stays as written.
std::string SansEchappements(const std::string& texte) {
    std::string resultat;
    resultat.reserve(texte.size());
    for (std::size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] == '\\' && i + 1 < texte.size() &&
            (texte[i + 1] == 'n' || texte[i + 1] == '\\')) {
            resultat += texte[i + 1] == 'n' ? '\n' : '\\';
            ++i;
        } else {
            resultat += texte[i];
        }
    }
    return resultat;
}

// Nine digits at most keeps std::stoi within int range (999999999 at most); a longer or signed key
// is stored as a window-text name instead.
bool EstNumero(const std::string& cle) {
    return !cle.empty() && cle.size() <= 9 &&
           cle.find_first_not_of("0123456789") == std::string::npos;
}

// The file's texts laid over `table`.
std::optional<TableMessages> Lire(const std::string& chemin, TableMessages table) {
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) {
        return std::nullopt;
    }
    bool lue = false;
    std::string ligne;
    // premiere is cleared after the first line, so the three-byte marker is stripped only from the
    // start of the file.
    for (bool premiere = true; std::getline(fichier, ligne); premiere = false) {
        if (premiere && ligne.starts_with("\xEF\xBB\xBF")) {
            ligne.erase(0, 3);
        }
        if (ligne.ends_with('\r')) {
            ligne.pop_back();
        }
        const auto egal = ligne.find('=');
        // The key runs up to the first "=", so a text may itself hold "="; a line whose key would
        // be empty is skipped like a comment.
        if (ligne.empty() || ligne.starts_with('#') || egal == std::string::npos || egal == 0) {
            continue;
        }
        const auto cle = ligne.substr(0, egal);
        auto texte = SansEchappements(ligne.substr(egal + 1));
        if (EstNumero(cle)) {
            table.DefinirMessage(std::stoi(cle), std::move(texte));
        } else {
            table.DefinirTexteFenetre(cle, std::move(texte));
        }
        lue = true;
    }
    // A file of only comments or blank lines gives nullopt, the same as a file that cannot be
    // opened.
    if (!lue) {
        return std::nullopt;
    }
    return table;
}

} // namespace

std::optional<TableMessages> LireTableMessages(const std::string& chemin) {
    return Lire(chemin, TableFrancaise());
}

std::optional<TableMessages> LireTextesFichier(const std::string& chemin) {
    return Lire(chemin, TableMessages());
}
