/*
 * Compares names byte by byte, with ASCII a to z folded to A to Z, either directly (ComparerNoms)
 * or through CleNom. The CleNom constructor packs the first 16 folded bytes, most significant
 * first, into two 64-bit words, so ComparerCles settles most pairs with two integer comparisons
 * and compares only the tails past byte 16 with ComparerNoms.
 */
#include "results/ComparaisonNoms.h"

#include <algorithm>

namespace {

constexpr size_t LongueurDebut = 16;

unsigned char Majuscule(char c) {
    const auto octet = static_cast<unsigned char>(c);
    return octet >= 'a' && octet <= 'z' ? static_cast<unsigned char>(octet - ('a' - 'A')) : octet;
}

int Signe(uint64_t a, uint64_t b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

} // namespace

int ComparerNoms(std::string_view a, std::string_view b) {
    const size_t commun = std::min(a.size(), b.size());
    for (size_t i = 0; i < commun; ++i) {
        const unsigned char x = Majuscule(a[i]);
        const unsigned char y = Majuscule(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    // When one name is a prefix of the other, the shorter sorts first: "ab" before "abc".
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

CleNom::CleNom(std::string_view texte) : Texte(texte) {
    for (size_t i = 0; i < LongueurDebut; ++i) {
        const uint64_t octet = i < texte.size() ? Majuscule(texte[i]) : 0;
        // Byte i goes into word i / 8, highest byte first: for "ab", 'A' (0x41) fills bits 56 to
        // 63 of Debut[0] and 'B' bits 48 to 55, so the numeric order of the words follows the byte
        // order.
        Debut[i / 8] |= octet << (8 * (7 - i % 8));
    }
}

int ComparerCles(const CleNom& a, const CleNom& b) {
    if (const int premier = Signe(a.Debut[0], b.Debut[0]))
        return premier;
    if (const int second = Signe(a.Debut[1], b.Debut[1]))
        return second;
    if (a.Texte.size() <= LongueurDebut && b.Texte.size() <= LongueurDebut)
        return 0;
    return ComparerNoms(a.Texte.substr(std::min(LongueurDebut, a.Texte.size())),
                        b.Texte.substr(std::min(LongueurDebut, b.Texte.size())));
}
