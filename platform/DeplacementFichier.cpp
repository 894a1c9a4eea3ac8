#include "platform/DeplacementFichier.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the descriptor at the end of the scope.
class Descripteur {
  public:
    explicit Descripteur(int fd) : m_fd(fd) {}
    ~Descripteur() {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;

    [[nodiscard]] int Fd() const { return m_fd; }
    [[nodiscard]] bool Valide() const { return m_fd >= 0; }
    // Close reports write-back errors of some file systems: it must succeed.
    [[nodiscard]] bool Fermer() {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

  private:
    int m_fd;
};

bool EcrireTout(int fd, const char* donnees, size_t taille) {
    while (taille > 0) {
        const ssize_t ecrits = ::write(fd, donnees, taille);
        if (ecrits < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        donnees += ecrits;
        taille -= static_cast<size_t>(ecrits);
    }
    return true;
}

// Reads up to the buffer's size, short only at the end of the file.
ssize_t LireBloc(int fd, char* tampon, size_t taille) {
    size_t lus = 0;
    while (lus < taille) {
        const ssize_t n = ::read(fd, tampon + lus, taille - lus);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return -1;
        }
        if (n == 0)
            break;
        lus += static_cast<size_t>(n);
    }
    return static_cast<ssize_t>(lus);
}

constexpr size_t kTailleBloc = 1 << 16;

bool Copier(int source, int cible) {
    std::array<char, kTailleBloc> tampon{};
    for (;;) {
        const ssize_t lus = LireBloc(source, tampon.data(), tampon.size());
        if (lus < 0)
            return false;
        if (lus == 0)
            return true;
        if (!EcrireTout(cible, tampon.data(), static_cast<size_t>(lus)))
            return false;
    }
}

// Both files read again from their start must hold the same bytes.
bool Identiques(int source, int cible) {
    if (::lseek(source, 0, SEEK_SET) != 0 || ::lseek(cible, 0, SEEK_SET) != 0)
        return false;
    std::array<char, kTailleBloc> a{};
    std::array<char, kTailleBloc> b{};
    for (;;) {
        const ssize_t lusA = LireBloc(source, a.data(), a.size());
        const ssize_t lusB = LireBloc(cible, b.data(), b.size());
        if (lusA < 0 || lusA != lusB)
            return false;
        if (lusA == 0)
            return true;
        if (!std::equal(a.begin(), a.begin() + lusA, b.begin()))
            return false;
    }
}

// The folder's entry for the new file must reach the disk before the only
// other copy is removed.
bool SynchroniserDossierDe(const std::string& chemin) {
    const size_t separateur = chemin.rfind('/');
    const std::string dossier = separateur == std::string::npos ? std::string(".")
                                : separateur == 0               ? std::string("/")
                                                                : chemin.substr(0, separateur);
    Descripteur fd(::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.Valide() && ::fsync(fd.Fd()) == 0;
}

// The copy that stands in for a rename across file systems. The target is
// created exclusively, so it never replaces a file; until the source is
// removed, every failure removes the target again.
IssueDeplacement CopierPuisRetirer(const std::string& source, const std::string& cible) {
    Descripteur entree(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat etat {};
    if (!entree.Valide() || ::fstat(entree.Fd(), &etat) != 0 || !S_ISREG(etat.st_mode))
        return IssueDeplacement::Echec;
    Descripteur sortie(
        ::open(cible.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, etat.st_mode & 07777));
    if (!sortie.Valide())
        return errno == EEXIST ? IssueDeplacement::CibleExistante : IssueDeplacement::Echec;
    const std::array<timespec, 2> dates{etat.st_atim, etat.st_mtim};
    const bool copie = Copier(entree.Fd(), sortie.Fd()) && ::fsync(sortie.Fd()) == 0 &&
                       Identiques(entree.Fd(), sortie.Fd()) &&
                       ::fchmod(sortie.Fd(), etat.st_mode & 07777) == 0 &&
                       ::futimens(sortie.Fd(), dates.data()) == 0 && ::fsync(sortie.Fd()) == 0 &&
                       sortie.Fermer() && SynchroniserDossierDe(cible);
    if (!copie || ::unlink(source.c_str()) != 0) {
        ::unlink(cible.c_str());
        return IssueDeplacement::Echec;
    }
    return IssueDeplacement::Deplace;
}

// Where renameat2 cannot refuse to replace (a file system without
// RENAME_NOREPLACE), a hard link can: it fails on an existing target.
IssueDeplacement LierPuisDelier(const std::string& source, const std::string& cible) {
    if (::link(source.c_str(), cible.c_str()) != 0) {
        if (errno == EEXIST)
            return IssueDeplacement::CibleExistante;
        if (errno == EXDEV || errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK)
            return CopierPuisRetirer(source, cible);
        return IssueDeplacement::Echec;
    }
    if (::unlink(source.c_str()) != 0) {
        ::unlink(cible.c_str());
        return IssueDeplacement::Echec;
    }
    return IssueDeplacement::Deplace;
}

} // namespace

IssueDeplacement DeplacerFichier(const std::string& source, const std::string& cible) {
    if (source.empty() || cible.empty())
        return IssueDeplacement::Echec;
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, cible.c_str(), RENAME_NOREPLACE) == 0)
        return IssueDeplacement::Deplace;
    switch (errno) {
    case EEXIST:
        return IssueDeplacement::CibleExistante;
    case EXDEV:
        return CopierPuisRetirer(source, cible);
    case EINVAL:
    case ENOSYS:
        return LierPuisDelier(source, cible);
    default:
        return IssueDeplacement::Echec;
    }
}
