#pragma once

#include <string>

// An Ed25519 key pair made for one test, standing for the publisher's.
class CleEssai {
  public:
    CleEssai();
    ~CleEssai();
    CleEssai(const CleEssai&) = delete;
    CleEssai& operator=(const CleEssai&) = delete;

    // The 64 hexadecimal digits of the public key, as the settings hold it.
    [[nodiscard]] std::string PubliqueHex() const;
    // The 64 bytes of the signature of `contenu`.
    [[nodiscard]] std::string Signer(const std::string& contenu) const;

  private:
    struct evp_pkey_st* m_cle = nullptr;
};
