/*
 * Turns the program's arguments into a LigneDeCommande by testing each one against four kinds in a
 * fixed order. Because the folder test comes first, an existing folder named like "x.csv" is
 * selected as a folder and is never taken as a result file. Folder paths are made absolute against
 * the working folder before being stored.
 */
#include "app/LigneDeCommande.h"

#include "platform/Existence.h"

#include <cerrno>
#include <unistd.h>

namespace {

// Only A-Z change; every other byte, including those of UTF-8 characters, passes unchanged.
std::string MinusculesAscii(std::string texte) {
    for (char& c : texte) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return texte;
}

std::string DossierCourant() {
    std::vector<char> tampon(4096);
    // getcwd fails with ERANGE when the buffer is too small, so the buffer doubles from 4096 until
    // the path fits. Any other failure falls back to "/".
    while (::getcwd(tampon.data(), tampon.size()) == nullptr) {
        if (errno != ERANGE) {
            return "/";
        }
        tampon.resize(tampon.size() * 2);
    }
    return tampon.data();
}

// The path made absolute from the working folder, without "." components,
// doubled or final "/". ".." stays: across a link it is the kernel that knows
// where it leads.
std::string CheminAbsolu(const std::string& chemin) {
    const std::string complet = chemin.starts_with('/') ? chemin : DossierCourant() + "/" + chemin;
    std::string propre;
    std::size_t debut = 0;
    // "<=" lets the piece after the last "/" be read. For "/a//./b/" the pieces "", "a", "", ".",
    // "b", "" give "/a/b".
    while (debut <= complet.size()) {
        auto fin = complet.find('/', debut);
        if (fin == std::string::npos) {
            fin = complet.size();
        }
        const auto composant = complet.substr(debut, fin - debut);
        if (!composant.empty() && composant != ".") {
            propre += "/" + composant;
        }
        debut = fin + 1;
    }
    return propre;
}

// From the last "." of the name, or "" when the name has none.
std::string Extension(const std::string& argument) {
    const auto barre = argument.rfind('/');
    const auto point = argument.rfind('.');
    // A dot before the last "/" belongs to a folder name, so "d.x/file" has no extension, while
    // "a.tar.gz" gives ".gz".
    if (point == std::string::npos || (barre != std::string::npos && point < barre)) {
        return {};
    }
    return argument.substr(point);
}

bool EstFichierResultat(const std::string& argument) {
    const auto extension = MinusculesAscii(Extension(argument));
    return extension == ".ini" || extension == ".html" || extension == ".csv";
}

} // namespace

LigneDeCommande LireLigneDeCommande(const std::vector<std::string>& arguments,
                                    const std::string& dossierProgramme) {
    LigneDeCommande ligne;
    for (const auto& argument : arguments) {
        if (DossierExiste(argument)) {
            ligne.Dossiers.push_back(CheminAbsolu(argument) + "/*");
        } else if (EstFichierResultat(argument)) {
            const bool avecDossier = argument.find('/') != std::string::npos;
            // A bare name is appended to dossierProgramme as given, with no separator added
            // between them.
            ligne.FichierEnregistrement = avecDossier ? argument : dossierProgramme + argument;
            ligne.EnregistrementDemande = true;
        } else if (MinusculesAscii(argument) == "log") {
            ligne.JournalDemande = true;
        } else if (MinusculesAscii(argument) == "hidden") {
            ligne.Cachee = true;
        } else {
            ligne.MessagesErreur.push_back("Invalid parameter :\n" + argument);
        }
    }
    return ligne;
}
