#include "engine/FichierLu.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

FichierLu::FichierLu(std::string_view chemin) {
    const std::string terminee(chemin);
    // Comparing files must not change their access times; O_NOATIME is only
    // allowed on one's own files, so the plain open is the fallback.
    m_descripteur = ::open(terminee.c_str(), O_RDONLY | O_CLOEXEC | O_NOATIME);
    if (m_descripteur < 0 && errno == EPERM) {
        m_descripteur = ::open(terminee.c_str(), O_RDONLY | O_CLOEXEC);
    }
}

FichierLu::~FichierLu() {
    if (m_descripteur >= 0) {
        ::close(m_descripteur);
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
