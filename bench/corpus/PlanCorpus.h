#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a corpus holds, decided from its name and a seed before anything is
// written: the distinct contents, and every file (relative path) with the
// content it carries. Files sharing a content are the groups a search must find.
struct ContenuPrevu {
    uint64_t Taille = 0;
    uint64_t Graine = 0;
    // The first LongueurPrefixe bytes of the plan come from the seed every
    // such content shares; only the rest is the content's own.
    bool PrefixeCommun = false;
};

struct FichierPrevu {
    std::string Chemin;
    uint32_t Contenu = 0;
};

struct PlanCorpus {
    std::string Nom;
    uint64_t GrainePrefixe = 0;
    uint64_t LongueurPrefixe = 0;
    std::vector<std::string> Dossiers;
    std::vector<ContenuPrevu> Contenus;
    std::vector<FichierPrevu> Fichiers;
};

using GroupesChemins = std::vector<std::vector<std::string>>;

[[nodiscard]] const std::vector<std::string>& NomsCorpus();
// The corpora written and timed when none is named (all but the largest).
[[nodiscard]] const std::vector<std::string>& CorpusParDefaut();

// echelle scales every count (files, copies, empty files, folders), never the
// sizes, so tests can make a corpus of the same shape in milliseconds.
[[nodiscard]] std::optional<PlanCorpus> PlanifierCorpus(std::string_view nom, uint64_t graine,
                                                        double echelle = 1.0);

// The groups a search must find: the files of each content held by two files or more.
[[nodiscard]] GroupesChemins GroupesAttendus(const PlanCorpus& plan);
