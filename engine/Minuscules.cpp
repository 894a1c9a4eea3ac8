/*
 * Decodes UTF-8 one character at a time, lowers it and re-encodes it. ASCII letters are shifted
 * directly, other code points go through towlower, and bytes that fail to decode are copied
 * unchanged. The file also holds the path helpers NomDuChemin and ExtensionDuChemin.
 */
#include "engine/Minuscules.h"

#include <cwctype>

namespace {

// Length of the valid UTF-8 sequence starting at `debut` and its code point;
// 0 when the bytes there are not valid UTF-8.
std::size_t LireCaractere(std::string_view texte, std::size_t debut, char32_t& point) {
    const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(texte[i]); };
    const unsigned char premier = octet(debut);
    std::size_t longueur = 0;
    char32_t minimum = 0;
    if (premier < 0x80) {
        point = premier;
        return 1;
    }
    // The lead byte gives the length and the first payload bits: 0xC3 matches 110xxxxx, so the
    // length is 2 and point starts at 0x03.
    if ((premier & 0xE0) == 0xC0) {
        longueur = 2;
        point = premier & 0x1F;
        minimum = 0x80;
    } else if ((premier & 0xF0) == 0xE0) {
        longueur = 3;
        point = premier & 0x0F;
        minimum = 0x800;
    } else if ((premier & 0xF8) == 0xF0) {
        longueur = 4;
        point = premier & 0x07;
        minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut short by the end of the text is invalid instead of being read past the end.
    if (debut + longueur > texte.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < longueur; ++i) {
        if ((octet(debut + i) & 0xC0) != 0x80) {
            return 0;
        }
        // Each continuation byte adds six bits: for C3 A9, point = (0x03 << 6) | 0x29 = 0xE9.
        point = (point << 6) | (octet(debut + i) & 0x3F);
    }
    // Rejects overlong forms (C0 80 gives 0, below the 0x80 minimum), values beyond Unicode and
    // surrogates.
    if (point < minimum || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
        return 0;
    }
    return longueur;
}

void EcrireCaractere(std::string& sortie, char32_t point) {
    // The encoded length follows the code point's range, mirroring the lead-byte test in
    // LireCaractere.
    if (point < 0x80) {
        sortie += static_cast<char>(point);
    } else if (point < 0x800) {
        sortie += static_cast<char>(0xC0 | (point >> 6));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        sortie += static_cast<char>(0xE0 | (point >> 12));
        sortie += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | (point >> 18));
        sortie += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        sortie += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    }
}

} // namespace

std::string Minuscules(std::string_view texte) {
    std::string sortie;
    sortie.reserve(texte.size());
    std::size_t i = 0;
    while (i < texte.size()) {
        char32_t point = 0;
        const std::size_t longueur = LireCaractere(texte, i, point);
        // Only the one bad byte is copied and decoding resumes at the next, so a valid character
        // after a stray byte is still lowered.
        if (longueur == 0) {
            sortie += texte[i];
            ++i;
            continue;
        }
        if (point < 0x80) {
            sortie += static_cast<char>(point >= 'A' && point <= 'Z' ? point + ('a' - 'A') : point);
        } else {
            // towlower depends on the current C locale; the result is re-encoded, so its byte
            // length may differ from the input's.
            const auto minuscule = static_cast<char32_t>(std::towlower(static_cast<wint_t>(point)));
            EcrireCaractere(sortie, minuscule);
        }
        i += longueur;
    }
    return sortie;
}

std::string_view NomDuChemin(std::string_view chemin) {
    const auto barre = chemin.rfind('/');
    return barre == std::string_view::npos ? chemin : chemin.substr(barre + 1);
}

std::string_view ExtensionDuChemin(std::string_view chemin) {
    const std::string_view nom = NomDuChemin(chemin);
    const auto point = nom.rfind('.');
    // The dot is searched only in the name, so "/a.b/c" has no extension, and a name ending in "."
    // gives ".".
    return point == std::string_view::npos ? std::string_view{} : nom.substr(point);
}
