#include "common/RemplacementFichier.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int DrapeauxEnPlace = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;

// Opened without waiting: a named pipe that nobody reads is refused at
// once instead of hanging the program; writes then block as usual.
int OuvrirEnPlace(const std::string& chemin) {
    const int descripteur = ::open(chemin.c_str(), DrapeauxEnPlace | O_NONBLOCK, 0666);
    if (descripteur >= 0) {
        const int drapeaux = ::fcntl(descripteur, F_GETFL);
        if (drapeaux >= 0) {
            ::fcntl(descripteur, F_SETFL, drapeaux & ~O_NONBLOCK);
        }
    }
    return descripteur;
}

// The file a link leads to, or the path itself.
std::string CibleFinale(const std::string& chemin) {
    struct stat attributs {};
    if (::lstat(chemin.c_str(), &attributs) != 0 || !S_ISLNK(attributs.st_mode)) {
        return chemin;
    }
    char* resolu = ::realpath(chemin.c_str(), nullptr);
    if (resolu == nullptr) {
        return chemin;
    }
    std::string cible = resolu;
    std::free(resolu);
    return cible;
}

// A new file beside `cible`; -1 when its folder refuses it.
int CreerTemporaire(const std::string& cible, std::string& temporaire) {
    static thread_local std::mt19937_64 generateur{std::random_device{}()};
    for (int essai = 0; essai < 16; ++essai) {
        temporaire = cible + ".tmp" + std::to_string(generateur() % 1'000'000'000);
        const int descripteur =
            ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descripteur >= 0 || errno != EEXIST) {
            return descripteur;
        }
    }
    return -1;
}

// The rename lives in the folder: until the folder itself is synced, a
// power cut may bring back the previous file. Best effort: a folder that
// cannot be opened for reading (write and search rights only) or a file
// system that cannot sync folders leaves the new file in place all the same.
void SynchroniserDossier(const std::string& fichier) {
    const std::size_t barre = fichier.rfind('/');
    const std::string dossier = barre == std::string::npos ? "." : fichier.substr(0, barre + 1);
    const int descripteur = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descripteur >= 0) {
        ::fsync(descripteur);
        ::close(descripteur);
    }
}

} // namespace

RemplacementFichier::RemplacementFichier(std::string chemin) : m_cible(CibleFinale(chemin)) {
    struct stat attributs {};
    const bool existe = ::stat(m_cible.c_str(), &attributs) == 0;
    m_synchroniser = existe;
    if (existe && ::faccessat(AT_FDCWD, m_cible.c_str(), W_OK, AT_EACCESS) != 0) {
        m_erreur = errno;
        return;
    }
    if (!existe || S_ISREG(attributs.st_mode)) {
        m_descripteur = CreerTemporaire(m_cible, m_temporaire);
        if (m_descripteur >= 0) {
            if (existe) {
                ::fchmod(m_descripteur, attributs.st_mode & 07777);
            }
            return;
        }
        m_temporaire.clear();
    }
    m_descripteur = OuvrirEnPlace(m_cible);
    if (m_descripteur < 0) {
        m_erreur = errno;
    }
}

RemplacementFichier::~RemplacementFichier() {
    Abandonner();
}

bool RemplacementFichier::Ecrire(std::string_view texte) {
    while (m_erreur == 0 && !texte.empty()) {
        const ssize_t n = ::write(m_descripteur, texte.data(), texte.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            m_erreur = n < 0 ? errno : EIO;
            break;
        }
        texte.remove_prefix(static_cast<std::size_t>(n));
    }
    return m_erreur == 0;
}

int RemplacementFichier::Valider() {
    if (m_erreur == 0 && !m_temporaire.empty() && m_synchroniser && ::fsync(m_descripteur) != 0) {
        m_erreur = errno;
    }
    if (m_descripteur >= 0 && ::close(m_descripteur) != 0 && m_erreur == 0) {
        m_erreur = errno;
    }
    m_descripteur = -1;
    if (m_erreur == 0 && !m_temporaire.empty()) {
        if (::rename(m_temporaire.c_str(), m_cible.c_str()) != 0) {
            m_erreur = errno;
        } else {
            m_temporaire.clear();
            if (m_synchroniser)
                SynchroniserDossier(m_cible);
        }
    }
    Abandonner();
    return m_erreur;
}

void RemplacementFichier::Abandonner() {
    if (m_descripteur >= 0) {
        ::close(m_descripteur);
        m_descripteur = -1;
    }
    if (!m_temporaire.empty()) {
        ::unlink(m_temporaire.c_str());
        m_temporaire.clear();
    }
}
