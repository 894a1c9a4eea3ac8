/*
 * Gives each test a uniquely named folder under the system temporary folder, with helpers that
 * write files, seeded byte patterns and very deep trees into it. Every helper builds its path as
 * the root, which ends in "/", plus the relative name. Teardown uses descriptors rather than
 * paths: it reopens the root, empties it recursively through ViderDossier, then removes it,
 * ignoring every failure.
 */
#include "tests/support/DossierTemporaire.h"

#include "tests/support/Fichiers.h"

#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

DossierTemporaire::DossierTemporaire() {
    // mkdtemp rewrites the six X characters in the string's own buffer; if it fails, nothing else
    // can work, so it throws.
    std::string modele = (fs::temp_directory_path() / "pairfind-test-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr)
        throw std::runtime_error("mkdtemp");
    m_racine = modele + "/";
}

namespace {

// Removes what the open folder holds, folder by folder relative to each
// other: trees deeper than a path can name go too, and folders made
// unreadable are opened up first.
void ViderDossier(int dossier) {
    std::vector<std::string> noms;
    // fdopendir gets a duplicate because closedir closes the descriptor it was given, while the
    // caller's descriptor must stay open for unlinkat below.
    if (DIR* repertoire = ::fdopendir(::fcntl(dossier, F_DUPFD_CLOEXEC, 0))) {
        while (const dirent* element = ::readdir(repertoire)) {
            const std::string nom = element->d_name;
            if (nom != "." && nom != "..")
                noms.push_back(nom);
        }
        ::closedir(repertoire);
    }
    // Each name is first unlinked as a file; when that fails it is treated as a folder, made
    // accessible, emptied through its own descriptor, then removed.
    for (const std::string& nom : noms) {
        if (::unlinkat(dossier, nom.c_str(), 0) == 0)
            continue;
        ::fchmodat(dossier, nom.c_str(), 0700, 0);
        const int sous = ::openat(dossier, nom.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW);
        if (sous >= 0) {
            ViderDossier(sous);
            ::close(sous);
        }
        ::unlinkat(dossier, nom.c_str(), AT_REMOVEDIR);
    }
}

} // namespace

DossierTemporaire::~DossierTemporaire() {
    ::chmod(m_racine.c_str(), 0700);
    const int dossier = ::open(m_racine.c_str(), O_RDONLY | O_DIRECTORY);
    if (dossier >= 0) {
        ViderDossier(dossier);
        ::close(dossier);
    }
    ::rmdir(m_racine.c_str());
}

std::string DossierTemporaire::Chemin(std::string_view relatif) const {
    // An empty relatif gives the root with its trailing "/" cut off.
    return relatif.empty() ? m_racine.substr(0, m_racine.size() - 1) : *this / relatif;
}

std::string DossierTemporaire::Dossier(std::string_view relatif) const {
    const std::string chemin = *this / relatif;
    fs::create_directories(chemin);
    return chemin.ends_with('/') ? chemin : chemin + "/";
}

std::string DossierTemporaire::Ecrire(std::string_view relatif, std::string_view octets,
                                      std::time_t modification) const {
    const std::string chemin = *this / relatif;
    fs::create_directories(fs::path(chemin).parent_path());
    EcrireFichier(chemin, octets, modification);
    return chemin;
}

std::string DossierTemporaire::EcrireMotif(std::string_view relatif, uint64_t taille,
                                           uint32_t graine, int64_t difference) const {
    std::string octets(taille, '\0');
    std::mt19937 generateur(graine);
    for (auto& octet : octets)
        octet = static_cast<char>(generateur());
    // A negative or out-of-range offset leaves the pattern as generated; otherwise one byte is
    // flipped, so two files with the same graine differ only there.
    if (difference >= 0 && static_cast<uint64_t>(difference) < taille)
        octets[static_cast<std::size_t>(difference)] ^= 0x5A;
    return Ecrire(relatif, octets);
}

std::string DossierTemporaire::EcrireAuFond(std::string_view relatif, std::string_view nom,
                                            int niveaux, std::string_view octets) const {
    std::string chemin = Dossier(relatif);
    int dossier = ::open(chemin.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const std::string nomC(nom);
    // Each level is made and opened relative to the previous descriptor, so no call sees the full
    // path; once an open fails, the loop stops and the check below throws.
    for (int i = 0; i < niveaux && dossier >= 0; ++i) {
        ::mkdirat(dossier, nomC.c_str(), 0755);
        const int sous = ::openat(dossier, nomC.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(dossier);
        dossier = sous;
        chemin.append(nom).append("/");
    }
    const int fichier = ::openat(dossier, "f", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (dossier < 0 || fichier < 0 ||
        ::write(fichier, octets.data(), octets.size()) != static_cast<ssize_t>(octets.size()))
        throw std::runtime_error("EcrireAuFond");
    ::close(fichier);
    ::close(dossier);
    return chemin + "f";
}

void DossierTemporaire::Ceder(uid_t utilisateur) const {
    ::chmod(m_racine.c_str(), 0755);
    // lchown changes links themselves, not their targets.
    for (const auto& element : fs::recursive_directory_iterator(m_racine))
        ::lchown(element.path().c_str(), utilisateur, utilisateur);
    ::lchown(m_racine.c_str(), utilisateur, utilisateur);
}
