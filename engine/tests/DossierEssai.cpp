/*
 * Gives each test object its own folder under the system temporary directory, made unique by
 * mkdtemp, and writes files into it either from given bytes or from a seeded pseudo-random pattern
 * with one byte optionally changed. Paths are built by plain concatenation onto the folder path,
 * which always ends with "/". Destruction first restores owner access on every folder so
 * remove_all can empty even folders left unreadable, and reports errors only through an
 * error_code, so it never throws. PermissionsIgnorees tells tests whether the effective user is
 * root.
 */
#include "engine/tests/DossierEssai.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

DossierEssai::DossierEssai() {
    // mkdtemp replaces the trailing XXXXXX in place through data(), and the constructor throws if
    // no folder could be made.
    std::string modele = (fs::temp_directory_path() / "pairfind-engine-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) {
        throw std::runtime_error("mkdtemp");
    }
    m_chemin = modele + "/";
}

DossierEssai::~DossierEssai() {
    std::error_code erreur;
    // All errors go to `erreur`, so the destructor never throws.
    for (auto it = fs::recursive_directory_iterator(
             m_chemin, fs::directory_options::skip_permission_denied, erreur);
         it != fs::recursive_directory_iterator(); it.increment(erreur)) {
        // Each folder is opened to its owner when visited, before the iterator descends into it on
        // the next increment, so folders with mode 0 can still be walked and removed. Symlinks are
        // left alone so chmod never reaches outside.
        if (it->is_directory(erreur) && !it->is_symlink(erreur)) {
            ::chmod(it->path().c_str(), 0700);
        }
    }
    ::chmod(m_chemin.c_str(), 0700);
    fs::remove_all(m_chemin, erreur);
}

std::string DossierEssai::Dossier(std::string_view relatif) const {
    const std::string chemin = *this / relatif;
    fs::create_directories(chemin);
    return chemin.ends_with('/') ? chemin : chemin + "/";
}

std::string DossierEssai::Ecrire(std::string_view relatif, std::string_view octets,
                                 std::time_t modification) const {
    const std::string chemin = *this / relatif;
    fs::create_directories(fs::path(chemin).parent_path());
    {
        std::ofstream sortie(chemin, std::ios::binary | std::ios::trunc);
        sortie.write(octets.data(), static_cast<std::streamsize>(octets.size()));
    }
    // 0 keeps the time the write left; otherwise access and modification times are both set to the
    // given second.
    if (modification != 0) {
        const timespec temps[2] = {{modification, 0}, {modification, 0}};
        ::utimensat(AT_FDCWD, chemin.c_str(), temps, 0);
    }
    return chemin;
}

std::string DossierEssai::EcrireMotif(std::string_view relatif, uint64_t taille, uint32_t graine,
                                      int64_t difference) const {
    // mt19937 with a given seed always yields the same sequence, so equal size and seed give
    // identical files; each output keeps only its low byte.
    std::string octets(taille, '\0');
    std::mt19937 generateur(graine);
    for (auto& octet : octets) {
        octet = static_cast<char>(generateur());
    }
    // A negative offset or one past the end leaves the pattern unchanged; XOR with 0x5A always
    // changes the byte.
    if (difference >= 0 && static_cast<uint64_t>(difference) < taille) {
        octets[static_cast<std::size_t>(difference)] ^= 0x5A;
    }
    return Ecrire(relatif, octets);
}

bool PermissionsIgnorees() {
    return ::geteuid() == 0;
}
