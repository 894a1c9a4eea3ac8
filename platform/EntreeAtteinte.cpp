/*
 * Splits a path too long for one system call into an opened folder and a name, so that *at calls
 * still reach the entry. It also fsyncs the entry's folder. The descriptor stays open for the
 * object's life, as long as Dossier() may be used.
 */
#include "platform/EntreeAtteinte.h"

#include "platform/OuvrirChemin.h"

#include <climits>
#include <fcntl.h>
#include <string_view>

EntreeAtteinte::EntreeAtteinte(const std::string& chemin) : m_repere(AT_FDCWD), m_nom(chemin) {
    // The name keeps the final "/" of a folder's path.
    const std::size_t fin = chemin.find_last_not_of('/');
    // For "/a/b/", fin is 3 (the 'b') and barre is 2, so the name becomes "b/".
    const std::size_t barre = fin == std::string::npos ? fin : chemin.rfind('/', fin);
    // Paths that fit one call, or that have no "/", stay whole, relative to AT_FDCWD.
    if (chemin.size() < PATH_MAX || barre == std::string::npos) {
        return;
    }
    // The folder part keeps its final "/" (barre + 1), so a path whose only "/" is the first opens
    // "/".
    m_dossier = Descripteur(OuvrirChemin(AT_FDCWD, std::string_view(chemin).substr(0, barre + 1),
                                         O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (m_dossier.Ouvert()) {
        m_repere = m_dossier.Valeur();
        m_nom = chemin.substr(barre + 1);
    }
}

bool EntreeAtteinte::SynchroniserDossier() const {
    // With an opened folder, "." relative to it is that folder. With a whole path, the folder is
    // the part before its last "/", or "." for a bare name in the working directory.
    std::string dossier = ".";
    if (!m_dossier.Ouvert()) {
        const std::size_t barre = m_nom.rfind('/');
        if (barre != std::string::npos) {
            dossier = m_nom.substr(0, barre + 1);
        }
    }
    const Descripteur ouvert(
        ::openat(m_repere, dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return ouvert.Ouvert() && ::fsync(ouvert.Valeur()) == 0;
}
