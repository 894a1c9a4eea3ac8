#pragma once

#include <string>

// Whether the file `fichierSignature` holds a valid Ed25519 signature (its 64
// raw bytes, nothing else) of the bytes of `fichier` by the publisher's key,
// given as the 64 hexadecimal digits of its 32 raw bytes. An unreadable
// file, a malformed key or signature, or a signature by another key gives
// false.
[[nodiscard]] bool SignatureValide(const std::string& fichier, const std::string& fichierSignature,
                                   const std::string& clePubliqueHex);
