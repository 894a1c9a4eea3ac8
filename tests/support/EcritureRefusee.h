#pragma once

#include "tests/support/Personne.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

// For the life of the object, nothing can be created, renamed or removed in
// the folder. Its write permission is taken away; since root ignores
// permissions, a test run as root makes the folder immutable instead, or,
// where the file system cannot, acts as the user "nobody" meanwhile.
class EcritureRefusee {
  public:
    explicit EcritureRefusee(std::string dossier) : m_dossier(std::move(dossier)) {
        struct stat etat {};
        ::stat(m_dossier.c_str(), &etat);
        m_mode = etat.st_mode & 07777;
        ::chmod(m_dossier.c_str(), 0555);
        if (::geteuid() != 0)
            return;
        m_immuable = DefinirImmuable(true);
        if (!m_immuable)
            m_personne = ::seteuid(Personne) == 0;
    }
    ~EcritureRefusee() {
        if (m_personne)
            (void)::seteuid(0);
        if (m_immuable)
            DefinirImmuable(false);
        ::chmod(m_dossier.c_str(), m_mode);
    }
    EcritureRefusee(const EcritureRefusee&) = delete;
    EcritureRefusee& operator=(const EcritureRefusee&) = delete;

  private:
    bool DefinirImmuable(bool immuable) const {
        const int fd = ::open(m_dossier.c_str(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int attributs = 0;
        bool fait = ::ioctl(fd, FS_IOC_GETFLAGS, &attributs) == 0;
        if (fait) {
            attributs = immuable ? (attributs | FS_IMMUTABLE_FL) : (attributs & ~FS_IMMUTABLE_FL);
            fait = ::ioctl(fd, FS_IOC_SETFLAGS, &attributs) == 0;
        }
        ::close(fd);
        return fait;
    }

    std::string m_dossier;
    mode_t m_mode = 0700;
    bool m_immuable = false;
    bool m_personne = false;
};
