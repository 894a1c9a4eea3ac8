#include "results/TexteListe.h"

std::string SurUneLigne(std::string_view texte) {
    std::string sortie;
    sortie.reserve(texte.size());
    for (char c : texte) {
        if (c == '\r')
            sortie += "\xE2\x90\x8D";
        else if (c == '\n')
            sortie += "\xE2\x90\x8A";
        else
            sortie += c;
    }
    return sortie;
}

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
