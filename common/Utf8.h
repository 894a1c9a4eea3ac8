#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// One character of a UTF-8 text. A length of 0 means the bytes at that
// place are not a valid, shortest-form UTF-8 sequence (paths may hold such
// bytes; callers keep them unchanged, one byte at a time).
struct CaractereUtf8 {
    char32_t code = 0;
    std::size_t longueur = 0;
};

[[nodiscard]] CaractereUtf8 DecoderUtf8(std::string_view texte, std::size_t position);

void AjouterUtf8(char32_t code, std::string& sortie);

// The text with every valid character passed through `transformer`
// (char32_t -> char32_t); invalid bytes are copied unchanged.
template <typename Transformation>
[[nodiscard]] std::string TransformerUtf8(std::string_view texte, Transformation transformer) {
    std::string resultat;
    resultat.reserve(texte.size());
    std::size_t position = 0;
    while (position < texte.size()) {
        const auto caractere = DecoderUtf8(texte, position);
        if (caractere.longueur == 0) {
            resultat += texte[position++];
            continue;
        }
        AjouterUtf8(transformer(caractere.code), resultat);
        position += caractere.longueur;
    }
    return resultat;
}
