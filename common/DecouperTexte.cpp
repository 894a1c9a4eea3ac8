/*
 * Splits text on a separator by narrowing one string_view over the trimmed input, so each field is
 * copied only once, when it is stored.
 */
#include "common/DecouperTexte.h"

#include <string_view>

namespace {

bool EstBlanc(char c) {
    // The unsigned cast keeps UTF-8 bytes from 0x80 up out of the blanks; every control character
    // counts as one.
    return static_cast<unsigned char>(c) <= 0x20;
}

std::string_view CouperDebut(std::string_view texte) {
    while (!texte.empty() && EstBlanc(texte.front())) {
        texte.remove_prefix(1);
    }
    return texte;
}

std::string_view CouperFin(std::string_view texte) {
    while (!texte.empty() && EstBlanc(texte.back())) {
        texte.remove_suffix(1);
    }
    return texte;
}

} // namespace

std::vector<std::string> DecouperTexte(const std::string& texte, const std::string& separateur) {
    std::vector<std::string> champs;
    std::string_view reste = CouperFin(CouperDebut(texte));
    if (!separateur.empty()) {
        for (auto position = reste.find(separateur); position != std::string_view::npos;
             position = reste.find(separateur)) {
            champs.emplace_back(reste.substr(0, position));
            reste = CouperDebut(reste.substr(position + separateur.size()));
        }
    }
    if (!reste.empty()) {
        champs.emplace_back(reste);
    }
    return champs;
}
