/*
 * Hashes bytes in 16-byte steps, each mixing two 8-byte words through a 128-bit multiply, then
 * folds in the tail of up to 15 bytes and the length.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// A fast 64-bit fingerprint of bytes. Different fingerprints prove the bytes
// differ; equal fingerprints prove nothing (the bytes are then compared).
[[nodiscard]] inline uint64_t Empreinte(const unsigned char* octets, std::size_t taille) {
    constexpr uint64_t Premier1 = 0x9E3779B185EBCA87ull;
    constexpr uint64_t Premier2 = 0xC2B2AE3D27D4EB4Full;
    const auto melanger = [](uint64_t a, uint64_t b) {
        const unsigned __int128 produit = static_cast<unsigned __int128>(a) * b;
        // The product's halves are XORed so its high bits also reach the 64-bit result.
        return static_cast<uint64_t>(produit) ^ static_cast<uint64_t>(produit >> 64);
    };
    const auto lire = [](const unsigned char* p) {
        uint64_t valeur;
        std::memcpy(&valeur, p, sizeof valeur);
        return valeur;
    };
    uint64_t a = Premier1 ^ taille;
    uint64_t b = Premier2;
    std::size_t i = 0;
    for (; i + 16 <= taille; i += 16) {
        a = melanger(lire(octets + i) ^ a, lire(octets + i + 8) ^ Premier2) + b;
        b = a ^ (b << 7 | b >> 57);
    }
    uint64_t reste = 0;
    uint64_t reste2 = 0;
    // fin is 0 to 15: for 30 bytes one step covers 16, then 8 go to reste and 6 to reste2; for 20
    // bytes the 4 left go to reste.
    const std::size_t fin = taille - i;
    if (fin > 8) {
        reste = lire(octets + i);
        std::memcpy(&reste2, octets + i + 8, fin - 8);
    } else {
        std::memcpy(&reste, octets + i, fin);
    }
    a = melanger(reste ^ a ^ Premier1, reste2 ^ b ^ Premier2);
    return melanger(a ^ taille, Premier1 ^ b);
}
