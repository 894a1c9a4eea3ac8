#pragma once

#include "platform/tests/DossierTemporaire.h"

#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Writes a file with these bytes and, when given, this modification time.
inline void EcrireFichier(const std::string& chemin, const std::string& contenu,
                          std::time_t date = 0) {
    std::ofstream(chemin, std::ios::binary) << contenu;
    if (date != 0) {
        const timespec dates[2] = {{date, 0}, {date, 0}};
        ::utimensat(AT_FDCWD, chemin.c_str(), dates, 0);
    }
}

inline bool Existe(const std::string& chemin) {
    struct stat etat {};
    return ::lstat(chemin.c_str(), &etat) == 0;
}

// A folder on another file system than the temporary folder (the shared
// memory one), or an empty path when there is none.
class DossierAutreSysteme {
  public:
    DossierAutreSysteme() {
        struct stat tmp {};
        struct stat shm {};
        const std::string base = std::filesystem::temp_directory_path().string();
        if (::stat(base.c_str(), &tmp) != 0 || ::stat("/dev/shm", &shm) != 0 ||
            tmp.st_dev == shm.st_dev || ::access("/dev/shm", W_OK) != 0)
            return;
        char modele[] = "/dev/shm/pairfind-test-XXXXXX";
        if (::mkdtemp(modele) != nullptr)
            m_chemin = modele;
    }
    ~DossierAutreSysteme() {
        std::error_code erreur;
        if (!m_chemin.empty())
            std::filesystem::remove_all(m_chemin, erreur);
    }
    DossierAutreSysteme(const DossierAutreSysteme&) = delete;
    DossierAutreSysteme& operator=(const DossierAutreSysteme&) = delete;

    [[nodiscard]] const std::string& Chemin() const { return m_chemin; }

  private:
    std::string m_chemin;
};
