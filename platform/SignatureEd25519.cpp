/*
 * Checks a detached Ed25519 signature through OpenSSL. The key is decoded from hexadecimal, the
 * signature and the file are read whole, and the check is one call over all the bytes.
 */
#include "platform/SignatureEd25519.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <openssl/evp.h>
#include <optional>
#include <vector>

namespace {

// Raw sizes of an Ed25519 public key and signature.
constexpr size_t kTailleCle = 32;
constexpr size_t kTailleSignature = 64;

std::optional<std::vector<unsigned char>> LireOctets(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    if (!fichier) {
        return std::nullopt;
    }
    // The extra parentheses make this a variable built from two iterators, not a function
    // declaration.
    std::vector<unsigned char> octets((std::istreambuf_iterator<char>(fichier)),
                                      std::istreambuf_iterator<char>());
    // Reaching the end sets eof and fail, which is normal here; only bad marks a real read error.
    if (fichier.bad()) {
        return std::nullopt;
    }
    return octets;
}

int ValeurHexadecimale(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::optional<std::vector<unsigned char>> DecoderCle(const std::string& hexadecimal) {
    // Exactly 64 digits: no prefix, spaces or newline are accepted.
    if (hexadecimal.size() != 2 * kTailleCle) {
        return std::nullopt;
    }
    std::vector<unsigned char> cle;
    for (size_t i = 0; i < hexadecimal.size(); i += 2) {
        const int fort = ValeurHexadecimale(hexadecimal[i]);
        const int faible = ValeurHexadecimale(hexadecimal[i + 1]);
        if (fort < 0 || faible < 0) {
            return std::nullopt;
        }
        // For "a7", the high digit 10 and the low digit 7 give 10 * 16 + 7 = 167.
        cle.push_back(static_cast<unsigned char>(fort * 16 + faible));
    }
    return cle;
}

} // namespace

bool SignatureValide(const std::string& fichier, const std::string& fichierSignature,
                     const std::string& clePubliqueHex) {
    const auto cle = DecoderCle(clePubliqueHex);
    const auto signature = LireOctets(fichierSignature);
    // The key and the signature's size are checked before the signed file, which may be large, is
    // read.
    if (!cle || !signature || signature->size() != kTailleSignature) {
        return false;
    }
    const auto contenu = LireOctets(fichier);
    if (!contenu) {
        return false;
    }
    // The unique_ptrs free the key and the context on every return below.
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> clePublique(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, cle->data(), cle->size()),
        &EVP_PKEY_free);
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexte(EVP_MD_CTX_new(),
                                                                     &EVP_MD_CTX_free);
    if (!clePublique || !contexte ||
        EVP_DigestVerifyInit(contexte.get(), nullptr, nullptr, nullptr, clePublique.get()) != 1) {
        return false;
    }
    // Ed25519 cannot be fed in steps, so the one-shot call takes the whole content. Only 1 means
    // valid; 0 or a negative error gives false.
    return EVP_DigestVerify(contexte.get(), signature->data(), signature->size(), contenu->data(),
                            contenu->size()) == 1;
}
