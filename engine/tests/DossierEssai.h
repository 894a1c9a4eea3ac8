#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>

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
    // A file "f" holding `octets` at the bottom of `niveaux` nested folders
    // named `nom` in the folder `relatif`, made folder by folder: its path
    // may be longer than one system call accepts. Returns its path.
    std::string EcrireAuFond(std::string_view relatif, std::string_view nom, int niveaux,
                             std::string_view octets) const;
    // Gives the folder and everything in it to `utilisateur`, and lets
    // everyone into the folder itself.
    void Ceder(uid_t utilisateur) const;
    // Makes a folder; returns its path ending with "/".
    std::string Dossier(std::string_view relatif) const;

  private:
    std::string m_chemin;
};

// Running as root, permissions do not keep a file from being read.
[[nodiscard]] bool PermissionsIgnorees();

// The user "nobody".
constexpr uid_t Personne = 65534;

// Runs `travail` where permissions apply: in a child process as Personne
// when running as root (a fixture given to Personne with Ceder), else here.
// Returns what `travail` returns, or 125 and above when it could not run.
[[nodiscard]] int EnTantQuePersonne(const std::function<int()>& travail);
