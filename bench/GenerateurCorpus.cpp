// pairfind-corpus: writes the bench corpora, the same bytes for the same seed,
// with the groups a search must find beside each one.
//
//   pairfind-corpus [--out DIR] [--seed N] [--scale X] [--force] [CORPUS...]
//
// For each corpus C it writes DIR/C/ (the files), DIR/C.groups (the expected
// groups, paths relative to DIR/C, in the bench's canonical form) and, last,
// DIR/C.stamp. A corpus whose stamp matches the seed and scale is left as it is,
// so a run of the bench after the first one costs nothing here.

#include "bench/corpus/EcritureCorpus.h"
#include "bench/corpus/FormeCanonique.h"
#include "bench/corpus/PlanCorpus.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sortie starts at the build's PAIRFIND_BENCH_OUT. An empty Corpus list is replaced by the default
// set once parsing ends.
struct Options {
    fs::path Sortie = PAIRFIND_BENCH_OUT;
    uint64_t Graine = 1;
    double Echelle = 1.0;
    bool Forcer = false;
    std::vector<std::string> Corpus;
};

void Usage() {
    std::cerr << "usage: pairfind-corpus [--out DIR] [--seed N] [--scale X] [--force] [CORPUS...]\n"
                 "corpora:";
    for (const std::string& nom : NomsCorpus())
        std::cerr << ' ' << nom;
    std::cerr << " (default: all but million)\n";
}

// Any unknown word, missing value or bad number makes it return false, and main then prints the
// usage and exits with 2.
bool LireOptions(int argc, char* argv[], Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        const bool avecValeur =
            argument == "--out" || argument == "--seed" || argument == "--scale";
        // An option that takes a value needs one more argument before argv[++i] reads it, so a
        // trailing --seed fails instead of reading past argv.
        if (avecValeur && i + 1 >= argc)
            return false;
        char* fin = nullptr;
        if (argument == "--out") {
            options.Sortie = argv[++i];
        } else if (argument == "--seed") {
            options.Graine = std::strtoull(argv[++i], &fin, 10);
            // strtoull must consume the whole argument: for "--seed 12x", fin stops on 'x' and the
            // option is rejected.
            if (*fin != '\0')
                return false;
        } else if (argument == "--scale") {
            options.Echelle = std::strtod(argv[++i], &fin);
            // !(Echelle > 0) rejects zero and negative values, and also NaN, which fails every
            // comparison.
            if (*fin != '\0' || !(options.Echelle > 0))
                return false;
        } else if (argument == "--force") {
            options.Forcer = true;
        } else if (PlanifierCorpus(argument, 0, 0.001)) {
            options.Corpus.push_back(argument);
        } else {
            return false;
        }
    }
    if (options.Corpus.empty())
        options.Corpus = CorpusParDefaut();
    return true;
}

// With the defaults it reads "pairfind-corpus 1 seed=1 scale=1", so a change of seed or scale
// changes the stamp.
std::string Tampon(const Options& options) {
    std::ostringstream texte;
    texte << "pairfind-corpus 1 seed=" << options.Graine << " scale=" << options.Echelle;
    return texte.str();
}

bool AJour(const fs::path& racine, const fs::path& fichierTampon, const std::string& tampon) {
    std::ifstream lu(fichierTampon);
    std::string ligne;
    // Only the first line is compared. A missing stamp fails getline, and a deleted corpus folder
    // also counts as stale.
    return std::getline(lu, ligne) && ligne == tampon && fs::is_directory(racine);
}

bool EcrireGroupes(const fs::path& chemin, const PlanCorpus& plan) {
    // Binary mode writes the same bytes on every system. The result reflects the stream after the
    // flush, so a failed open or write both give false.
    std::ofstream sortie(chemin, std::ios::binary | std::ios::trunc);
    EcrireGroupesCanoniques(sortie, GroupesAttendus(plan));
    return static_cast<bool>(sortie.flush());
}

bool GenererCorpus(const std::string& nom, const Options& options) {
    const fs::path racine = options.Sortie / nom;
    const fs::path fichierTampon = options.Sortie / (nom + ".stamp");
    const std::string tampon = Tampon(options);
    if (!options.Forcer && AJour(racine, fichierTampon, tampon)) {
        std::cout << nom << ": up to date in " << racine.string() << '\n';
        return true;
    }

    const auto debut = std::chrono::steady_clock::now();
    std::error_code code;
    // The stamp is removed before the tree and written only after the files and groups. A run
    // stopped midway therefore leaves no stamp, and the next run rebuilds the corpus.
    fs::remove(fichierTampon, code);
    fs::remove_all(racine, code);
    if (code) {
        std::cerr << nom << ": cannot empty " << racine.string() << ": " << code.message() << '\n';
        return false;
    }
    // The plan is drawn again with the real seed and scale; it decides both the files written and
    // the expected groups.
    const PlanCorpus plan = *PlanifierCorpus(nom, options.Graine, options.Echelle);
    const BilanEcriture bilan = EcrireCorpus(plan, racine);
    if (!bilan.Erreur.empty()) {
        std::cerr << nom << ": " << bilan.Erreur << '\n';
        return false;
    }
    if (!EcrireGroupes(options.Sortie / (nom + ".groups"), plan)) {
        std::cerr << nom << ": cannot write the expected groups\n";
        return false;
    }
    std::ofstream(fichierTampon) << tampon << "\nfiles=" << bilan.NbFichiers
                                 << " bytes=" << bilan.Octets << '\n';

    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
    std::printf("%s: %llu files, %.1f MB, %zu groups, written in %.2f s to %s\n", nom.c_str(),
                static_cast<unsigned long long>(bilan.NbFichiers), bilan.Octets / 1e6,
                GroupesAttendus(plan).size(), duree.count(), racine.c_str());
    std::fflush(stdout);
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    Options options;
    if (!LireOptions(argc, argv, options)) {
        Usage();
        return 2;
    }
    std::error_code code;
    fs::create_directories(options.Sortie, code);
    if (code) {
        std::cerr << "cannot create " << options.Sortie.string() << ": " << code.message() << '\n';
        return 1;
    }
    bool reussi = true;
    // GenererCorpus is called before && so that one failed corpus does not skip the later ones.
    // The exit code is 1 if any corpus failed.
    for (const std::string& nom : options.Corpus)
        reussi = GenererCorpus(nom, options) && reussi;
    return reussi ? 0 : 1;
}
