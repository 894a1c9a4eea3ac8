/*
 * Makes a scratch folder in /dev/shm when that mount lies on another device than the temporary
 * folder, and removes it with its contents afterwards.
 */
#include "tests/support/DossierAutreSysteme.h"

#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

DossierAutreSysteme::DossierAutreSysteme() {
    struct stat tmp {};
    struct stat shm {};
    const std::string base = std::filesystem::temp_directory_path().string();
    // A failed stat, a shared device or no write access leaves the path empty.
    if (::stat(base.c_str(), &tmp) != 0 || ::stat("/dev/shm", &shm) != 0 ||
        tmp.st_dev == shm.st_dev || ::access("/dev/shm", W_OK) != 0)
        return;
    char modele[] = "/dev/shm/pairfind-test-XXXXXX";
    if (::mkdtemp(modele) != nullptr)
        m_chemin = modele;
}

DossierAutreSysteme::~DossierAutreSysteme() {
    std::error_code erreur;
    if (!m_chemin.empty())
        std::filesystem::remove_all(m_chemin, erreur);
}
