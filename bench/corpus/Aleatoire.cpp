/*
 * Implements the generator: four state words are filled from the seed, each step mixes them into
 * one 64-bit word, and helpers turn words into a bounded integer, a double or a run of bytes.
 * DeriverGraine hashes a use name and an index into a separate seed.
 */
#include "bench/corpus/Aleatoire.h"

#include <cstring>

namespace {

uint64_t SplitMix64(uint64_t& etat) {
    uint64_t z = (etat += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// k must be between 1 and 63; the callers pass 7 and 45.
uint64_t Rotation(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

Aleatoire::Aleatoire(uint64_t graine) {
    for (uint64_t& mot : m_etat)
        mot = SplitMix64(graine);
}

uint64_t Aleatoire::Suivant() {
    const uint64_t resultat = Rotation(m_etat[1] * 5, 7) * 9;
    const uint64_t t = m_etat[1] << 17;
    m_etat[2] ^= m_etat[0];
    m_etat[3] ^= m_etat[1];
    m_etat[1] ^= m_etat[2];
    m_etat[0] ^= m_etat[3];
    m_etat[2] ^= t;
    m_etat[3] = Rotation(m_etat[3], 45);
    return resultat;
}

// Example: Entre(1, 6) has a width of 6, so the 128-bit product shifted right by 64 gives 0 to 5,
// which maps to 1 to 6.
uint64_t Aleatoire::Entre(uint64_t min, uint64_t max) {
    // The width wraps to 0 only for the full range 0 to UINT64_MAX, where the raw word already
    // fits.
    const uint64_t etendue = max - min + 1;
    if (etendue == 0)
        return Suivant();
    // Multiply-shift keeps the draw unbiased enough for layout choices and
    // costs no division.
    return min + static_cast<uint64_t>((static_cast<unsigned __int128>(Suivant()) * etendue) >> 64);
}

double Aleatoire::Reel() {
    return static_cast<double>(Suivant() >> 11) * 0x1.0p-53;
}

// Hands out the bytes left over from the previous word first, then whole words, then starts a new
// word and keeps its unused bytes for the next call.
void Aleatoire::Remplir(std::span<std::byte> octets) {
    size_t i = 0;
    for (; i < octets.size() && m_octetsDuMot > 0; ++i, --m_octetsDuMot) {
        octets[i] = static_cast<std::byte>(m_mot & 0xff);
        m_mot >>= 8;
    }
    for (; i + 8 <= octets.size(); i += 8) {
        const uint64_t mot = Suivant();
        std::memcpy(octets.data() + i, &mot, 8);
    }
    if (i < octets.size()) {
        m_mot = Suivant();
        m_octetsDuMot = 8;
        for (; i < octets.size(); ++i, --m_octetsDuMot) {
            octets[i] = static_cast<std::byte>(m_mot & 0xff);
            m_mot >>= 8;
        }
    }
}

// Each byte of the use name is folded into the hash, which is mixed with the seed. The index is
// then multiplied in between two mixing steps, so a different name or index gives a different
// input.
uint64_t DeriverGraine(uint64_t graine, std::string_view usage, uint64_t index) {
    uint64_t empreinte = 0xcbf29ce484222325ULL;
    for (const char c : usage)
        empreinte = (empreinte ^ static_cast<unsigned char>(c)) * 0x100000001b3ULL;
    uint64_t etat = graine ^ empreinte;
    SplitMix64(etat);
    etat ^= index * 0xd6e8feb86659fd93ULL;
    return SplitMix64(etat);
}
