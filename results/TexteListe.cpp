/*
 * Flattens the text onto one line with SurUneLigne, then copies it character by character,
 * replacing each & < > " ' with its entity, so "a<b" becomes "a&lt;b". The reserve covers only the
 * unescaped size.
 */
#include "results/TexteListe.h"

#include "common/SurUneLigne.h"

std::string EchapperHtml(std::string_view texte) {
    std::string sortie;
    sortie.reserve(texte.size());
    for (char c : SurUneLigne(texte)) {
        switch (c) {
        case '&':
            sortie += "&amp;";
            break;
        case '<':
            sortie += "&lt;";
            break;
        case '>':
            sortie += "&gt;";
            break;
        case '"':
            sortie += "&quot;";
            break;
        case '\'':
            sortie += "&#39;";
            break;
        default:
            sortie += c;
        }
    }
    return sortie;
}
