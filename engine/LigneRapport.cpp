/*
 * Copies a path byte by byte into a report line, replacing each carriage return and line feed with
 * a visible symbol.
 */
#include "engine/LigneRapport.h"

std::string CheminSurUneLigne(std::string_view chemin) {
    std::string ligne;
    ligne.reserve(chemin.size());
    for (const char c : chemin) {
        if (c == '\r') {
            ligne += "\xE2\x90\x8D";
        } else if (c == '\n') {
            ligne += "\xE2\x90\x8A";
        } else {
            ligne += c;
        }
    }
    return ligne;
}
