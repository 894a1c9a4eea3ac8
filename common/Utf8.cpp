/*
 * Decodes one UTF-8 character at a given position, and encodes a code point back. DecoderUtf8
 * returns length 0 for a bad lead byte, a truncated tail, a bad continuation byte, an overlong
 * form, a surrogate or a value above U+10FFFF.
 */
#include "common/Utf8.h"

// The caller keeps position below texte.size(), since the first byte is read unchecked.
CaractereUtf8 DecoderUtf8(std::string_view texte, std::size_t position) {
    const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(texte[i]); };
    const unsigned char premier = octet(position);
    if (premier < 0x80) {
        return {premier, 1};
    }
    std::size_t longueur = 0;
    char32_t code = 0;
    // Example: C3 A9 gives length 2 and code 0x03, then (0x03 << 6) | 0x29 = 0xE9.
    if ((premier & 0xE0) == 0xC0) {
        longueur = 2;
        code = premier & 0x1F;
    } else if ((premier & 0xF0) == 0xE0) {
        longueur = 3;
        code = premier & 0x0F;
    } else if ((premier & 0xF8) == 0xF0) {
        longueur = 4;
        code = premier & 0x07;
    } else {
        return {};
    }
    if (position + longueur > texte.size()) {
        return {};
    }
    for (std::size_t i = 1; i < longueur; ++i) {
        if ((octet(position + i) & 0xC0) != 0x80) {
            return {};
        }
        code = (code << 6) | (octet(position + i) & 0x3F);
    }
    // The smallest code point for each length, indexed by that length. C0 80 decodes to 0, which
    // is below 0x80, so it is refused as overlong.
    static constexpr char32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kMinimum[longueur] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return {};
    }
    return {code, longueur};
}

// The byte count follows the value's range: 0xE9 gives 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
void AjouterUtf8(char32_t code, std::string& sortie) {
    if (code < 0x80) {
        sortie += static_cast<char>(code);
    } else if (code < 0x800) {
        sortie += static_cast<char>(0xC0 | (code >> 6));
        sortie += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        sortie += static_cast<char>(0xE0 | (code >> 12));
        sortie += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | (code >> 18));
        sortie += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        sortie += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (code & 0x3F));
    }
}
