/*
 * Registers the program as a folder action by writing a desktop entry in the user's applications
 * folder, then rebuilding the folder's type cache. The entry's file name comes from the command
 * text: each letter or digit is kept, accents are reduced to ASCII, and every run of other
 * characters becomes one "-". Its Exec line quotes the executable path twice, for the Exec rules
 * and for the string escapes. Creation and removal both refresh the cache, and existence is just
 * the presence of the file.
 */
#include "platform/EntreeBureau.h"

#include "common/ReplierCasse.h"
#include "common/Utf8.h"
#include "platform/DossiersUtilisateur.h"
#include "platform/Existence.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// The ASCII letters a French or English text needs for a file name.
std::string_view SansAccent(char32_t code) {
    // Any character not listed gives an empty view, which NomEntreeBureau treats as a word
    // separator.
    switch (code) {
    case U'à':
    case U'â':
    case U'ä':
    case U'á':
    case U'ã':
    case U'å':
        return "a";
    case U'ç':
        return "c";
    case U'é':
    case U'è':
    case U'ê':
    case U'ë':
        return "e";
    case U'î':
    case U'ï':
    case U'í':
    case U'ì':
        return "i";
    case U'ô':
    case U'ö':
    case U'ó':
    case U'ò':
    case U'õ':
        return "o";
    case U'ù':
    case U'û':
    case U'ü':
    case U'ú':
        return "u";
    case U'ÿ':
    case U'ý':
        return "y";
    case U'ñ':
        return "n";
    case U'œ':
        return "oe";
    case U'æ':
        return "ae";
    case U'ß':
        return "ss";
    default:
        return {};
    }
}

// Escapes of the desktop entry format for a string value.
std::string ValeurEchappee(const std::string& texte) {
    // Only these four bytes are escaped; every other byte, including those of multibyte UTF-8
    // characters, is copied as it is.
    std::string echappee;
    for (char c : texte) {
        switch (c) {
        case '\\':
            echappee += "\\\\";
            break;
        case '\n':
            echappee += "\\n";
            break;
        case '\r':
            echappee += "\\r";
            break;
        case '\t':
            echappee += "\\t";
            break;
        default:
            echappee += c;
        }
    }
    return echappee;
}

// One quoted argument of an Exec line: ", `, $ and \ are escaped inside the
// quotes, % is doubled so it is not read as a field code.
std::string ArgumentExec(const std::string& argument) {
    // For /opt/a b$/x the result is "/opt/a b\$/x" inside double quotes; ContenuEntree then
    // doubles that backslash, since the Exec value is also a string value.
    std::string quote = "\"";
    for (char c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\') {
            quote += '\\';
        }
        quote += c;
        if (c == '%') {
            quote += '%';
        }
    }
    return quote + "\"";
}

// The %f field code makes the desktop pass the clicked folder's path as one argument. NoDisplay
// keeps the entry out of the application menus while it is still offered for folders.
std::string ContenuEntree(const std::string& commande, const std::string& executable) {
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=" +
           ValeurEchappee(commande) +
           "\n"
           "Exec=" +
           ValeurEchappee(ArgumentExec(executable)) +
           " %f\n"
           "MimeType=inode/directory;\n"
           "NoDisplay=true\n"
           "Terminal=false\n";
}

// File managers find the applications of a file type through the folder's
// mimeinfo.cache, which desktops rebuild with update-desktop-database. Where
// that tool is missing the entry still exists; it is offered once the desktop
// rebuilds the cache itself.
void MettreAJourTypesApplications() {
    const auto dossier = DossierApplications();
    // Writable arrays, because posix_spawnp takes its arguments as non-const char pointers.
    char commande[] = "update-desktop-database";
    char silencieux[] = "-q";
    std::vector<char> chemin(dossier.begin(), dossier.end());
    chemin.push_back('\0');
    char* arguments[] = {commande, silencieux, chemin.data(), nullptr};
    pid_t processus = 0;
    // A tool that cannot be started, for example one not installed, is silently skipped.
    if (::posix_spawnp(&processus, commande, nullptr, nullptr, arguments, environ) != 0) {
        return;
    }
    int etat = 0;
    // Waiting reaps the child, so no zombie stays and the cache is rebuilt before the caller goes
    // on. A wait interrupted by a signal is retried.
    while (::waitpid(processus, &etat, 0) < 0 && errno == EINTR) {
    }
}

} // namespace

std::string DossierApplications() {
    return DossierDonneesUtilisateur() + "/applications/";
}

// For the lower-case text "doublons (même nom)", this gives "doublons", then "-" for the space;
// the "(" adds nothing after a "-"; then "meme", "-", "nom", and a "-" for ")" that is trimmed.
// The result is "pairfind-doublons-meme-nom.desktop".
std::string NomEntreeBureau(const std::string& commande) {
    std::string mots;
    const auto texte = ReplierCasse(commande);
    for (std::size_t position = 0; position < texte.size();) {
        const auto caractere = DecoderUtf8(texte, position);
        // A byte that does not decode (length 0) still moves the loop forward by one, so malformed
        // UTF-8 cannot stall it.
        position += caractere.longueur == 0 ? 1 : caractere.longueur;
        const char32_t code = caractere.code;
        if ((code >= 'a' && code <= 'z') || (code >= '0' && code <= '9')) {
            mots += static_cast<char>(code);
        } else if (const auto lettres = SansAccent(code); !lettres.empty()) {
            mots += lettres;
        } else if (!mots.empty() && mots.back() != '-') {
            mots += '-';
        }
    }
    // Text with no letter or digit at all gives "pairfind-.desktop".
    while (!mots.empty() && mots.back() == '-') {
        mots.pop_back();
    }
    return "pairfind-" + mots + ".desktop";
}

std::string CheminEntreeBureau(const std::string& commande) {
    return DossierApplications() + NomEntreeBureau(commande);
}

bool EntreeBureauExiste(const std::string& commande) {
    return FichierExiste(CheminEntreeBureau(commande));
}

bool CreerEntreeBureau(const std::string& commande, const std::string& executable) {
    std::error_code erreur;
    // The error is ignored: a folder that cannot be made shows up when the file below fails to
    // open, and that failure is reported.
    fs::create_directories(DossierApplications(), erreur);
    std::ofstream fichier(CheminEntreeBureau(commande), std::ios::binary | std::ios::trunc);
    fichier << ContenuEntree(commande, executable);
    fichier.close();
    // Checking after close() also catches errors that only appear when the buffered content is
    // flushed.
    if (!fichier) {
        return false;
    }
    MettreAJourTypesApplications();
    return true;
}

void SupprimerEntreeBureau(const std::string& commande) {
    std::error_code erreur;
    // remove() returns true only when an entry was actually deleted, so the cache is rebuilt only
    // when something changed.
    if (fs::remove(CheminEntreeBureau(commande), erreur)) {
        MettreAJourTypesApplications();
    }
}
