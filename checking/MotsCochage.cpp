/*
 * Splits the word lists of mass checking and tests names against them: a name is caught when any
 * non-empty word of the list occurs in it.
 */
#include "checking/MotsCochage.h"

#include "common/DecouperTexte.h"

#include <algorithm>

std::vector<std::string> DecouperMots(const std::string& texte) {
    return DecouperTexte(texte, ";");
}

bool MotCorrespond(std::string_view nom, std::string_view mot) {
    return !mot.empty() && nom.find(mot) != std::string_view::npos;
}

// An empty list matches nothing, because any_of over no words is false.
bool UnMotCorrespond(std::string_view nom, const std::vector<std::string>& mots) {
    return std::any_of(mots.begin(), mots.end(),
                       [nom](const std::string& mot) { return MotCorrespond(nom, mot); });
}
