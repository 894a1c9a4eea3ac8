#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>
#include <sys/types.h>

// A fresh folder under the system's temporary folder for one test, removed
// with everything in it (even folders made unreadable, and trees deeper than
// a path can name) when the object goes.
class DossierTemporaire {
  public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    // The folder's path without a final "/", or the path of `relatif` in it.
    [[nodiscard]] std::string Chemin(std::string_view relatif = "") const;
    // The folder's path ending with "/", as a search root is written.
    [[nodiscard]] const std::string& Racine() const { return m_racine; }
    [[nodiscard]] std::string operator/(std::string_view relatif) const {
        return m_racine + std::string(relatif);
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
    // Makes a folder; returns its path ending with "/".
    std::string Dossier(std::string_view relatif) const;
    // Gives the folder and everything in it to `utilisateur`, and lets
    // everyone into the folder itself.
    void Ceder(uid_t utilisateur) const;

  private:
    std::string m_racine;
};
