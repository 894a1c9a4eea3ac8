/*
 * Splits one INI line into its kind, name and value. The name and value are views into the
 * caller's text, so they are valid only while that text lives.
 */
#include "common/LigneIni.h"

namespace {

constexpr std::string_view kBlancs = " \t\r";

std::string_view RognerDebut(std::string_view texte) {
    const auto debut = texte.find_first_not_of(kBlancs);
    return debut == std::string_view::npos ? std::string_view{} : texte.substr(debut);
}

} // namespace

std::string_view RognerIni(std::string_view texte) {
    const auto debut = texte.find_first_not_of(kBlancs);
    if (debut == std::string_view::npos) {
        return {};
    }
    return texte.substr(debut, texte.find_last_not_of(kBlancs) - debut + 1);
}

LigneIni AnalyserLigneIni(std::string_view texte) {
    const auto contenu = RognerIni(texte);
    if (contenu.empty()) {
        return {};
    }
    if (contenu.front() == ';') {
        return {LigneIni::Genre::Commentaire, {}, {}};
    }
    if (contenu.front() == '[') {
        // A header with no "]" takes the rest of the line as its name; any text after "]" is
        // dropped.
        const auto fin = contenu.find(']');
        const auto nom =
            fin == std::string_view::npos ? contenu.substr(1) : contenu.substr(1, fin - 1);
        return {LigneIni::Genre::Section, RognerIni(nom), {}};
    }
    const auto egal = contenu.find('=');
    if (egal == std::string_view::npos) {
        // A line without "=" is still a key, with an empty value.
        return {LigneIni::Genre::Cle, contenu, {}};
    }
    // The value keeps its trailing blanks: a file name may end with a space.
    const auto valeur = RognerDebut(texte.substr(texte.find('=') + 1));
    return {LigneIni::Genre::Cle, RognerIni(contenu.substr(0, egal)), valeur};
}
