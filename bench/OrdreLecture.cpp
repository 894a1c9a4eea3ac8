// pairfind-readorder: how the order and the number of reads in flight change
// the cost of reading the first block of every file, the read the search
// makes of nearly every file of a tree of small files. Run it on a cold cache
// (bench/run.sh --cold drops it; by hand: sync; echo 3 > /proc/sys/vm/drop_caches).
//
//   pairfind-readorder [--order walk|inode|folder-inode] [--threads N]
//                      [--ahead N] [--no-stat] DIR
//
// It walks DIR like the search (readdir, then fstatat for every entry), then
// reads the first 4 KiB of every non-empty file: in walk order, in inode
// order over the whole tree, or in inode order inside each folder; with N
// threads taking the files in turn; and with --ahead N each thread opens the
// next N files and asks the system to read them ahead (posix_fadvise) before
// reading the first. It prints the time of the walk and of the reading.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

struct Fichier {
    uint32_t Dossier;
    uint64_t Inode;
    uint64_t Taille;
    std::string Nom;
};

struct Arbre {
    std::vector<std::string> Dossiers;
    std::vector<Fichier> Fichiers;
};

void Parcourir(const std::string& racine, bool stat, Arbre& arbre) {
    std::vector<std::string> aFaire{racine};
    while (!aFaire.empty()) {
        const std::string dossier = aFaire.back();
        aFaire.pop_back();
        const int descripteur = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (descripteur < 0)
            continue;
        DIR* flux = ::fdopendir(descripteur);
        const auto indice = static_cast<uint32_t>(arbre.Dossiers.size());
        arbre.Dossiers.push_back(dossier);
        while (const dirent* entree = ::readdir(flux)) {
            if (std::strcmp(entree->d_name, ".") == 0 || std::strcmp(entree->d_name, "..") == 0)
                continue;
            if (entree->d_type == DT_DIR) {
                aFaire.push_back(dossier + "/" + entree->d_name);
                continue;
            }
            uint64_t taille = 1;
            if (stat) {
                struct stat attributs {};
                if (::fstatat(descripteur, entree->d_name, &attributs, AT_SYMLINK_NOFOLLOW) != 0 ||
                    !S_ISREG(attributs.st_mode))
                    continue;
                taille = static_cast<uint64_t>(attributs.st_size);
            }
            if (taille > 0)
                arbre.Fichiers.push_back({indice, entree->d_ino, taille, entree->d_name});
        }
        ::closedir(flux);
    }
}

struct Lecteur {
    const Arbre& Source;
    const std::vector<uint32_t>& Ordre;
    std::size_t Avance;
    std::atomic<std::size_t> Prochain{0};
    std::atomic<uint64_t> Octets{0};

    void Executer() {
        constexpr std::size_t Lot = 16;
        std::vector<char> tampon(4096);
        std::vector<int> ouverts;
        uint64_t octets = 0;
        while (true) {
            const std::size_t debut = Prochain.fetch_add(std::max(Lot, Avance));
            if (debut >= Ordre.size())
                break;
            const std::size_t fin = std::min(Ordre.size(), debut + std::max(Lot, Avance));
            ouverts.clear();
            for (std::size_t i = debut; i < fin; ++i) {
                const Fichier& f = Source.Fichiers[Ordre[i]];
                const std::string chemin = Source.Dossiers[f.Dossier] + "/" + f.Nom;
                const int d = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOATIME);
                if (d >= 0 && Avance > 0)
                    ::posix_fadvise(d, 0, 4096, POSIX_FADV_WILLNEED);
                ouverts.push_back(d);
            }
            for (const int d : ouverts) {
                if (d < 0)
                    continue;
                const ssize_t lu = ::pread(d, tampon.data(), tampon.size(), 0);
                octets += lu > 0 ? static_cast<uint64_t>(lu) : 0;
                ::close(d);
            }
        }
        Octets += octets;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    std::string ordre = "walk";
    unsigned fils = 1;
    std::size_t avance = 0;
    bool stat = true;
    std::string racine;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--order" && i + 1 < argc)
            ordre = argv[++i];
        else if (argument == "--threads" && i + 1 < argc)
            fils = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        else if (argument == "--ahead" && i + 1 < argc)
            avance = static_cast<std::size_t>(std::max(0, std::atoi(argv[++i])));
        else if (argument == "--no-stat")
            stat = false;
        else
            racine = argument;
    }
    if (racine.empty() || (ordre != "walk" && ordre != "inode" && ordre != "folder-inode")) {
        std::fprintf(stderr, "usage: pairfind-readorder [--order walk|inode|folder-inode] "
                             "[--threads N] [--ahead N] [--no-stat] DIR\n");
        return 2;
    }
    using Horloge = std::chrono::steady_clock;
    const auto t0 = Horloge::now();
    Arbre arbre;
    Parcourir(racine, stat, arbre);
    const auto t1 = Horloge::now();
    std::vector<uint32_t> indices(arbre.Fichiers.size());
    for (uint32_t i = 0; i < indices.size(); ++i)
        indices[i] = i;
    const auto parInode = [&](uint32_t a, uint32_t b) {
        return arbre.Fichiers[a].Inode < arbre.Fichiers[b].Inode;
    };
    if (ordre == "inode") {
        std::sort(indices.begin(), indices.end(), parInode);
    } else if (ordre == "folder-inode") {
        for (std::size_t debut = 0; debut < indices.size();) {
            std::size_t fin = debut;
            while (fin < indices.size() &&
                   arbre.Fichiers[indices[fin]].Dossier == arbre.Fichiers[indices[debut]].Dossier)
                ++fin;
            std::sort(indices.begin() + static_cast<std::ptrdiff_t>(debut),
                      indices.begin() + static_cast<std::ptrdiff_t>(fin), parInode);
            debut = fin;
        }
    }
    Lecteur lecteur{arbre, indices, avance};
    {
        std::vector<std::jthread> travailleurs;
        for (unsigned f = 1; f < fils; ++f)
            travailleurs.emplace_back([&] { lecteur.Executer(); });
        lecteur.Executer();
    }
    const auto t2 = Horloge::now();
    const std::chrono::duration<double> parcours = t1 - t0;
    const std::chrono::duration<double> lecture = t2 - t1;
    std::printf("%zu files, %.1f MB read; walk %.2f s, read (%s, %u threads, ahead %zu) %.2f s\n",
                arbre.Fichiers.size(), static_cast<double>(lecteur.Octets.load()) / 1e6,
                parcours.count(), ordre.c_str(), fils, avance, lecture.count());
    return 0;
}
