/*
 * Threads take folder paths from per-depth queues, deepest first, list each folder and stat its
 * entries, keeping nothing. The walk fills and prunes the queues through Annoncer and Abandonner
 * under m_verrou, while Prendre parks the threads on m_signal. m_fils is declared last, so it is
 * destroyed first and its jthreads are joined while the mutex and queues still exist.
 */
#include "engine/ProspectionDossiers.h"

#include "engine/TypeExamine.h"
#include "platform/Descripteur.h"
#include "platform/OuvrirChemin.h"

#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>

// Threads start at once; every member they touch is declared before m_fils and so is already
// built.
ProspectionDossiers::ProspectionDossiers(std::size_t fils) {
    for (std::size_t i = 0; i < fils; ++i) {
        m_fils.emplace_back([this] { Boucle(); });
    }
}

ProspectionDossiers::~ProspectionDossiers() {
    {
        std::lock_guard verrou(m_verrou);
        m_fin = true;
    }
    m_signal.notify_all();
}

void ProspectionDossiers::Annoncer(std::size_t profondeur, std::string chemin) {
    {
        std::lock_guard verrou(m_verrou);
        // Grows to depth+1 queues: the first announcement at depth 3 makes four, and the shallower
        // ones stay empty.
        if (m_attente.size() <= profondeur) {
            m_attente.resize(profondeur + 1);
        }
        m_attente[profondeur].push_back(std::move(chemin));
    }
    m_signal.notify_one();
}

void ProspectionDossiers::Abandonner(std::size_t profondeur) {
    std::lock_guard verrou(m_verrou);
    for (std::size_t p = profondeur; p < m_attente.size(); ++p) {
        m_attente[p].clear();
    }
}

void ProspectionDossiers::Boucle() {
    std::string chemin;
    while (Prendre(chemin)) {
        Lire(chemin);
    }
}

// The next folder to read, waiting for one; false once the walk is over.
bool ProspectionDossiers::Prendre(std::string& chemin) {
    std::unique_lock verrou(m_verrou);
    while (!m_fin) {
        for (auto niveau = m_attente.rbegin(); niveau != m_attente.rend(); ++niveau) {
            if (!niveau->empty()) {
                chemin = std::move(niveau->front());
                niveau->pop_front();
                return true;
            }
        }
        // No predicate here: the enclosing loop rechecks m_fin and every queue after each wake.
        m_signal.wait(verrou);
    }
    return false;
}

// Lists the folder and asks for the attributes of what the walk examines;
// every failure is the walk's to meet and report.
void ProspectionDossiers::Lire(const std::string& chemin) const {
    Descripteur dossier(OuvrirChemin(AT_FDCWD, chemin, O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // fdopendir takes ownership of the copy and closedir closes it, which leaves dossier open for
    // fstatat.
    const int copie = dossier.Ouvert() ? ::fcntl(dossier.Valeur(), F_DUPFD_CLOEXEC, 0) : -1;
    DIR* repertoire = copie < 0 ? nullptr : ::fdopendir(copie);
    if (repertoire == nullptr) {
        if (copie >= 0) {
            ::close(copie);
        }
        return;
    }
    while (const dirent* element = ::readdir(repertoire)) {
        const std::string_view nom = element->d_name;
        if (nom == "." || nom == ".." || !TypeExamine(element->d_type)) {
            continue;
        }
        struct stat attributs {};
        // The result is ignored: only the request matters.
        static_cast<void>(
            ::fstatat(dossier.Valeur(), element->d_name, &attributs, AT_SYMLINK_NOFOLLOW));
        if (m_fin.load(std::memory_order_relaxed)) {
            break;
        }
    }
    ::closedir(repertoire);
}
