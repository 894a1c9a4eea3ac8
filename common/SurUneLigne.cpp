/*
 * Copies the text byte by byte, swapping each carriage return and line feed for a three-byte
 * sequence; other bytes pass unchanged.
 */
#include "common/SurUneLigne.h"

std::string SurUneLigne(std::string_view texte) {
    std::string ligne;
    ligne.reserve(texte.size());
    for (const char c : texte) {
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
