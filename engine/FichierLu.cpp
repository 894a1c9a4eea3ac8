#include "engine/FichierLu.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Comparing files must not change their access times; O_NOATIME is only
// allowed on one's own files, so the plain open is the fallback.
int OuvrirEnLecture(int dossier, const char* chemin) {
    const int descripteur = ::openat(dossier, chemin, O_RDONLY | O_CLOEXEC | O_NOATIME);
    if (descripteur < 0 && errno == EPERM) {
        return ::openat(dossier, chemin, O_RDONLY | O_CLOEXEC);
    }
    return descripteur;
}

} // namespace

FichierLu::FichierLu(std::string_view chemin)
    : m_descripteur(OuvrirEnLecture(AT_FDCWD, std::string(chemin).c_str())) {}

FichierLu::FichierLu(int dossier, const std::string& nom)
    : m_descripteur(OuvrirEnLecture(dossier, nom.c_str())) {}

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

FichierLu OuvreurFichiers::Ouvrir(std::string_view chemin) {
    const auto barre = chemin.rfind('/');
    if (m_dossiersGardes == 0 || barre == std::string_view::npos || barre == 0) {
        return FichierLu(chemin);
    }
    const int dossier = DossierOuvert(chemin.substr(0, barre));
    if (dossier < 0) {
        return FichierLu(chemin);
    }
    m_nom.assign(chemin.substr(barre + 1));
    return FichierLu(dossier, m_nom);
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
    const int descripteur =
        ::open(std::string(dossier).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_PATH);
    m_dossiers.emplace(dossier, descripteur);
    return descripteur;
}
