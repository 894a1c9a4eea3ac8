#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

// A fresh folder under the system's temporary folder, removed with its
// contents at the end of the test.
class DossierTemporaire {
  public:
    DossierTemporaire() {
        std::random_device alea;
        m_chemin = std::filesystem::temp_directory_path() /
                   ("pairfind-test-" + std::to_string(alea()) + std::to_string(alea()));
        std::filesystem::create_directories(m_chemin);
    }
    ~DossierTemporaire() {
        std::error_code erreur;
        std::filesystem::remove_all(m_chemin, erreur);
    }
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    [[nodiscard]] std::string Chemin(const std::string& nom = "") const {
        return nom.empty() ? m_chemin.string() : (m_chemin / nom).string();
    }

  private:
    std::filesystem::path m_chemin;
};

// The bytes of a file, "" when it cannot be read.
inline std::string ContenuFichier(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    std::ostringstream contenu;
    contenu << fichier.rdbuf();
    return contenu.str();
}
