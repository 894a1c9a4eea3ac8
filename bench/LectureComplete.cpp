// pairfind-readall: the floor every duplicate finder is measured against.
// Walks the given folders and reads every byte of every regular file once,
// through a 1 MiB buffer, then prints how many files and bytes it read.
//
//   pairfind-readall DIR...

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

struct Bilan {
    uint64_t NbFichiers = 0;
    uint64_t Octets = 0;
    uint64_t NbErreurs = 0;
};

// Opens the name relative to the folder descriptor and reads it to the end through the shared
// buffer.
void LireFichier(int dossier, const char* nom, std::vector<char>& tampon, Bilan& bilan) {
    const int descripteur = ::openat(dossier, nom, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (descripteur < 0) {
        ++bilan.NbErreurs;
        return;
    }
    ssize_t lu;
    // The loop continues while reads return data or are interrupted by a signal. It ends at end of
    // file (0) or on any other error.
    while ((lu = ::read(descripteur, tampon.data(), tampon.size())) > 0 ||
           (lu < 0 && errno == EINTR))
        if (lu > 0)
            bilan.Octets += static_cast<uint64_t>(lu);
    // A read error is counted, but the file still counts in NbFichiers, along with the bytes read
    // before the error.
    if (lu < 0)
        ++bilan.NbErreurs;
    ::close(descripteur);
    ++bilan.NbFichiers;
}

// The entry's type, from the directory itself when the file system gives it.
unsigned char Type(int parent, const dirent& entree) {
    // When d_type is DT_UNKNOWN, fstatat decides without following links. Anything that is neither
    // a folder nor a regular file, or a failed stat, gives DT_UNKNOWN, which Parcourir skips.
    if (entree.d_type != DT_UNKNOWN)
        return entree.d_type;
    struct stat etat;
    if (::fstatat(parent, entree.d_name, &etat, AT_SYMLINK_NOFOLLOW) != 0)
        return DT_UNKNOWN;
    return S_ISDIR(etat.st_mode) ? DT_DIR : S_ISREG(etat.st_mode) ? DT_REG : DT_UNKNOWN;
}

// Takes ownership of `descripteur`.
void Parcourir(int descripteur, std::vector<char>& tampon, Bilan& bilan) {
    // On success the DIR stream owns the descriptor and closedir closes it; on failure it has to
    // be closed here.
    DIR* flux = ::fdopendir(descripteur);
    if (flux == nullptr) {
        ::close(descripteur);
        ++bilan.NbErreurs;
        return;
    }
    while (const dirent* entree = ::readdir(flux)) {
        const std::string nom = entree->d_name;
        if (nom == "." || nom == "..")
            continue;
        const unsigned char type = Type(descripteur, *entree);
        // Each level of recursion holds one open folder descriptor until its listing ends.
        if (type == DT_DIR) {
            const int sous =
                ::openat(descripteur, nom.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
            if (sous >= 0)
                Parcourir(sous, tampon, bilan);
            else
                ++bilan.NbErreurs;
        } else if (type == DT_REG) {
            LireFichier(descripteur, nom.c_str(), tampon, bilan);
        }
    }
    ::closedir(flux);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: pairfind-readall DIR...\n");
        return 2;
    }
    // A single 1 MiB buffer serves every file in every folder.
    std::vector<char> tampon(1 << 20);
    Bilan bilan;
    for (int i = 1; i < argc; ++i) {
        const int descripteur = ::open(argv[i], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descripteur < 0) {
            std::perror(argv[i]);
            return 1;
        }
        Parcourir(descripteur, tampon, bilan);
    }
    std::printf("%llu files, %llu bytes, %llu errors\n",
                static_cast<unsigned long long>(bilan.NbFichiers),
                static_cast<unsigned long long>(bilan.Octets),
                static_cast<unsigned long long>(bilan.NbErreurs));
    // Exits with 1 if any open or read failed, even when everything else was read.
    return bilan.NbErreurs == 0 ? 0 : 1;
}
