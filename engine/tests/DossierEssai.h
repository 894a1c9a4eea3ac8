#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

// A temporary folder for one test, removed with everything in it (even
// folders made unreadable) when the object goes.
class DossierEssai {
  public:
    DossierEssai();
    ~DossierEssai();
    DossierEssai(const DossierEssai&) = delete;
    DossierEssai& operator=(const DossierEssai&) = delete;

    // The folder's path, ending with "/".
    [[nodiscard]] const std::string& Chemin() const { return m_chemin; }
    [[nodiscard]] std::string operator/(std::string_view relatif) const {
        return m_chemin + std::string(relatif);
    }

    // Writes a file (folders made as needed) with these bytes and, when
    // given, this modification time. Returns its path.
    std::string Ecrire(std::string_view relatif, std::string_view octets,
                       std::time_t modification = 0) const;
    // A file of `taille` bytes filled from `graine`, with the bytes at the
    // given offset changed when `difference` is not negative.
    std::string EcrireMotif(std::string_view relatif, uint64_t taille, uint32_t graine,
                            int64_t difference = -1) const;
    // Makes a folder; returns its path ending with "/".
    std::string Dossier(std::string_view relatif) const;

  private:
    std::string m_chemin;
};

// Running as root, permissions do not keep a file from being read.
[[nodiscard]] bool PermissionsIgnorees();
