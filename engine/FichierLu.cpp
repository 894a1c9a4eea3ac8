#include "engine/FichierLu.h"

#include "platform/OuvrirChemin.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Comparing files must not change their access times; O_NOATIME is only
// allowed on one's own files, so the plain open is the fallback.
// O_NONBLOCK: a file replaced by a FIFO since the scan must not wait for a
// writer; it is refused as not being a regular file any more. On a regular
// file the flag changes nothing, so it is read normally.
int OuvrirEnLecture(int dossier, std::string_view chemin) {
    constexpr int Drapeaux = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    int descripteur = OuvrirChemin(dossier, chemin, Drapeaux | O_NOATIME);
    if (descripteur < 0 && errno == EPERM) {
        descripteur = OuvrirChemin(dossier, chemin, Drapeaux);
    }
    struct stat attributs {};
    if (descripteur >= 0 &&
        (::fstat(descripteur, &attributs) != 0 || !S_ISREG(attributs.st_mode))) {
        ::close(descripteur);
        return -1;
    }
    return descripteur;
}

} // namespace

FichierLu::FichierLu(std::string_view chemin) : m_descripteur(OuvrirEnLecture(AT_FDCWD, chemin)) {}

FichierLu::FichierLu(int dossier, const std::string& nom)
    : m_descripteur(OuvrirEnLecture(dossier, nom)) {}

FichierLu::~FichierLu() {
    if (m_descripteur >= 0) {
        ::close(m_descripteur);
    }
}

void FichierLu::Annoncer(uint64_t position, uint64_t taille) const {
    if (m_descripteur >= 0 && taille > 0) {
        ::posix_fadvise(m_descripteur, static_cast<off_t>(position), static_cast<off_t>(taille),
                        POSIX_FADV_WILLNEED);
    }
}

std::size_t FichierLu::Lire(uint64_t position, unsigned char* tampon, std::size_t taille) {
    std::size_t lus = 0;
    while (lus < taille) {
        const ssize_t n =
            ::pread(m_descripteur, tampon + lus, taille - lus, static_cast<off_t>(position + lus));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        lus += static_cast<std::size_t>(n);
    }
    return lus;
}

OuvreurFichiers::~OuvreurFichiers() {
    for (const auto& [dossier, descripteur] : m_dossiers) {
        if (descripteur >= 0) {
            ::close(descripteur);
        }
    }
}

FichierLu OuvreurFichiers::Ouvrir(const CheminFichier& chemin) {
    // A file of "/" (or without folder) is opened by its path.
    const int dossier = m_dossiersGardes == 0 || chemin.Dossier.size() <= 1
                            ? -1
                            : DossierOuvert(chemin.Dossier.substr(0, chemin.Dossier.size() - 1));
    if (dossier < 0) {
        m_tampon.assign(chemin.Dossier);
        m_tampon.append(chemin.Nom);
        return FichierLu(m_tampon);
    }
    m_tampon.assign(chemin.Nom);
    return FichierLu(dossier, m_tampon);
}

int OuvreurFichiers::DossierOuvert(std::string_view dossier) {
    if (const auto trouve = m_dossiers.find(dossier); trouve != m_dossiers.end()) {
        return trouve->second;
    }
    if (m_ordre.size() == m_dossiersGardes) {
        const std::string_view ancien = m_ordre[m_prochain];
        if (const int descripteur = m_dossiers[ancien]; descripteur >= 0) {
            ::close(descripteur);
        }
        m_dossiers.erase(ancien);
        m_ordre[m_prochain] = dossier;
        m_prochain = (m_prochain + 1) % m_dossiersGardes;
    } else {
        m_ordre.push_back(dossier);
    }
    const int descripteur = OuvrirChemin(AT_FDCWD, dossier, O_DIRECTORY | O_CLOEXEC | O_PATH);
    m_dossiers.emplace(dossier, descripteur);
    return descripteur;
}
