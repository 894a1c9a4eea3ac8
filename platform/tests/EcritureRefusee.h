#pragma once

#include <string>
#include <sys/stat.h>
#include <unistd.h>

// For the life of the object, nothing can be created, renamed or removed in
// the folder: its write permission is taken away and, since root ignores
// permissions, a test run as root acts as the user "nobody" meanwhile (the
// folder must stay readable to others, as a new temporary folder is).
class EcritureRefusee {
  public:
    explicit EcritureRefusee(std::string dossier) : m_dossier(std::move(dossier)) {
        struct stat etat {};
        ::stat(m_dossier.c_str(), &etat);
        m_mode = etat.st_mode & 07777;
        ::chmod(m_dossier.c_str(), 0555);
        if (::geteuid() == 0)
            m_root = ::seteuid(kPersonne) == 0;
    }
    ~EcritureRefusee() {
        if (m_root)
            (void)::seteuid(0);
        ::chmod(m_dossier.c_str(), m_mode);
    }
    EcritureRefusee(const EcritureRefusee&) = delete;
    EcritureRefusee& operator=(const EcritureRefusee&) = delete;

  private:
    static constexpr uid_t kPersonne = 65534;
    std::string m_dossier;
    mode_t m_mode = 0700;
    bool m_root = false;
};
