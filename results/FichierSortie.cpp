#include "results/FichierSortie.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr size_t TailleTampon = 1 << 20;

} // namespace

FichierSortie::FichierSortie(std::string chemin) : m_chemin(std::move(chemin)) {
    // Opened without waiting: a named pipe that nobody reads is refused at
    // once instead of hanging the program; writes then block as usual.
    m_descripteur =
        ::open(m_chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NONBLOCK, 0666);
    if (m_descripteur < 0) {
        Echouer(errno);
        return;
    }
    const int drapeaux = ::fcntl(m_descripteur, F_GETFL);
    if (drapeaux >= 0)
        ::fcntl(m_descripteur, F_SETFL, drapeaux & ~O_NONBLOCK);
    m_tampon.reserve(TailleTampon);
}

FichierSortie::~FichierSortie() {
    if (m_descripteur >= 0)
        ::close(m_descripteur);
}

void FichierSortie::Ecrire(std::string_view texte) {
    if (EnErreur())
        return;
    m_tampon.append(texte);
    if (m_tampon.size() >= TailleTampon)
        Vidanger();
}

void FichierSortie::EcrireLigne(std::string_view texte) {
    Ecrire(texte);
    Ecrire("\r\n");
}

void FichierSortie::Vidanger() {
    size_t ecrits = 0;
    while (!EnErreur() && ecrits < m_tampon.size()) {
        const ssize_t n =
            ::write(m_descripteur, m_tampon.data() + ecrits, m_tampon.size() - ecrits);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            Echouer(n < 0 ? errno : EIO);
            break;
        }
        ecrits += static_cast<size_t>(n);
    }
    m_tampon.clear();
}

ResultatEcriture FichierSortie::Fermer() {
    if (!EnErreur())
        Vidanger();
    if (m_descripteur >= 0) {
        if (::close(m_descripteur) != 0 && !EnErreur())
            Echouer(errno);
        m_descripteur = -1;
    }
    return m_resultat;
}

void FichierSortie::Echouer(int erreur) {
    if (EnErreur())
        return;
    m_resultat = ResultatEcriture::Echec(m_chemin, std::strerror(erreur));
}
