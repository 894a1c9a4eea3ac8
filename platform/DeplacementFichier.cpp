/*
 * Moves one file without ever replacing an existing target. Each path is resolved through
 * EntreeAtteinte into a folder descriptor and a name. DeplacerFichier first tries renameat2 with
 * RENAME_NOREPLACE. Where that flag is not supported, it uses a hard link followed by an unlink,
 * and across file systems it copies, verifies and then removes the source. Each route reports
 * CibleExistante when the target exists. The copy route removes its target again on any failure,
 * leaving the source in place.
 */
#include "platform/DeplacementFichier.h"

#include "platform/Descripteur.h"
#include "platform/EntreeAtteinte.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool EcrireTout(int fd, const char* donnees, size_t taille) {
    while (taille > 0) {
        // A short write advances the pointer and loops, and EINTR retries the same write.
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
        // A read that returns fewer bytes keeps looping until the buffer is full or the file ends,
        // so two files are compared in aligned blocks.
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

// Blocks are 65536 bytes. Identiques keeps two such buffers on the stack.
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
    // Copier left both offsets at the end of the file, so both must be rewound before comparing.
    if (::lseek(source, 0, SEEK_SET) != 0 || ::lseek(cible, 0, SEEK_SET) != 0)
        return false;
    std::array<char, kTailleBloc> a{};
    std::array<char, kTailleBloc> b{};
    for (;;) {
        const ssize_t lusA = LireBloc(source, a.data(), a.size());
        const ssize_t lusB = LireBloc(cible, b.data(), b.size());
        // Different lengths at the same block mean the sizes differ, for example a short final
        // block on one side only.
        if (lusA < 0 || lusA != lusB)
            return false;
        if (lusA == 0)
            return true;
        if (!std::equal(a.begin(), a.begin() + lusA, b.begin()))
            return false;
    }
}

// The copy that stands in for a rename across file systems. The target is
// created exclusively, so it never replaces a file; until the source is
// removed, every failure removes the target again.
IssueDeplacement CopierPuisRetirer(const EntreeAtteinte& source, const EntreeAtteinte& cible) {
    // With O_NOFOLLOW a symbolic link as source fails to open, and with the S_ISREG check anything
    // other than a regular file gives Echec.
    Descripteur entree(::openat(source.Dossier(), source.Nom(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
    struct stat etat {};
    if (!entree.Ouvert() || ::fstat(entree.Valeur(), &etat) != 0 || !S_ISREG(etat.st_mode))
        return IssueDeplacement::Echec;
    // O_EXCL makes the open fail with EEXIST on an existing target, reported as CibleExistante, so
    // the target is never overwritten.
    Descripteur sortie(::openat(cible.Dossier(), cible.Nom(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC,
                                etat.st_mode & 07777));
    if (!sortie.Ouvert())
        return errno == EEXIST ? IssueDeplacement::CibleExistante : IssueDeplacement::Echec;
    const std::array<timespec, 2> dates{etat.st_atim, etat.st_mtim};
    // The order matters. Data is synced before being read back and compared, the mode (which the
    // umask may have narrowed at creation) and the access and modification times are then
    // restored, synced again, closed with its error checked, and the folder entry made durable,
    // all before the source is removed.
    const bool copie = Copier(entree.Valeur(), sortie.Valeur()) && ::fsync(sortie.Valeur()) == 0 &&
                       Identiques(entree.Valeur(), sortie.Valeur()) &&
                       ::fchmod(sortie.Valeur(), etat.st_mode & 07777) == 0 &&
                       ::futimens(sortie.Valeur(), dates.data()) == 0 &&
                       ::fsync(sortie.Valeur()) == 0 && sortie.Fermer() &&
                       cible.SynchroniserDossier();
    // If the source cannot be removed, the copy goes too, so the file never ends up under both
    // names.
    if (!copie || ::unlinkat(source.Dossier(), source.Nom(), 0) != 0) {
        ::unlinkat(cible.Dossier(), cible.Nom(), 0);
        return IssueDeplacement::Echec;
    }
    return IssueDeplacement::Deplace;
}

// Where renameat2 cannot refuse to replace (a file system without
// RENAME_NOREPLACE), a hard link can: it fails on an existing target.
IssueDeplacement LierPuisDelier(const EntreeAtteinte& source, const EntreeAtteinte& cible) {
    // With flags 0, linkat links a symbolic link itself rather than its target.
    if (::linkat(source.Dossier(), source.Nom(), cible.Dossier(), cible.Nom(), 0) != 0) {
        if (errno == EEXIST)
            return IssueDeplacement::CibleExistante;
        // These errors mean no link can be made here, so the copy route is tried instead.
        if (errno == EXDEV || errno == EPERM || errno == EOPNOTSUPP || errno == EMLINK)
            return CopierPuisRetirer(source, cible);
        return IssueDeplacement::Echec;
    }
    // After the link, both names exist. If the source cannot be unlinked, the new name is removed
    // so the file is not left twice.
    if (::unlinkat(source.Dossier(), source.Nom(), 0) != 0) {
        ::unlinkat(cible.Dossier(), cible.Nom(), 0);
        return IssueDeplacement::Echec;
    }
    return IssueDeplacement::Deplace;
}

} // namespace

IssueDeplacement DeplacerFichier(const std::string& cheminSource, const std::string& cheminCible) {
    // Empty paths are refused before any entry is resolved.
    if (cheminSource.empty() || cheminCible.empty())
        return IssueDeplacement::Echec;
    const EntreeAtteinte source(cheminSource);
    const EntreeAtteinte cible(cheminCible);
    if (::renameat2(source.Dossier(), source.Nom(), cible.Dossier(), cible.Nom(),
                    RENAME_NOREPLACE) == 0)
        return IssueDeplacement::Deplace;
    // errno is read right after renameat2 fails. EXDEV means different file systems. EINVAL and
    // ENOSYS mean the call or the flag is not supported, so the hard-link route is used.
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
