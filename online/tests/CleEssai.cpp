/*
 * Makes a fresh Ed25519 key through OpenSSL for each object and frees it in the destructor.
 * PubliqueHex writes the raw 32-byte public key as lowercase hex. Signer makes a one-shot 64-byte
 * signature, and a failure in either generation or signing throws.
 */
#include "online/tests/CleEssai.h"

#include <memory>
#include <openssl/evp.h>
#include <stdexcept>

CleEssai::CleEssai() {
    m_cle = EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519");
    if (m_cle == nullptr) {
        throw std::runtime_error("test key: Ed25519 key generation failed");
    }
}

CleEssai::~CleEssai() {
    EVP_PKEY_free(m_cle);
}

std::string CleEssai::PubliqueHex() const {
    // An Ed25519 public key is 32 bytes, so the hex text has 64 digits.
    unsigned char octets[32];
    size_t taille = sizeof octets;
    EVP_PKEY_get_raw_public_key(m_cle, octets, &taille);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string texte;
    for (size_t i = 0; i < taille; ++i) {
        // High nibble first: a byte 0xA3 becomes "a3".
        texte += kHex[octets[i] >> 4];
        texte += kHex[octets[i] & 0x0F];
    }
    return texte;
}

std::string CleEssai::Signer(const std::string& contenu) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> contexte(EVP_MD_CTX_new(),
                                                                     &EVP_MD_CTX_free);
    std::string signature(64, '\0');
    size_t taille = signature.size();
    // Ed25519 takes no separate digest, so the digest is left null and the whole content is signed
    // in a single EVP_DigestSign call.
    if (EVP_DigestSignInit(contexte.get(), nullptr, nullptr, nullptr, m_cle) != 1 ||
        EVP_DigestSign(contexte.get(), reinterpret_cast<unsigned char*>(signature.data()), &taille,
                       reinterpret_cast<const unsigned char*>(contenu.data()),
                       contenu.size()) != 1) {
        throw std::runtime_error("test key: signing failed");
    }
    return signature;
}
