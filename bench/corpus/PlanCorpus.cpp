/*
 * Turns a corpus name, a seed and a scale into a PlanCorpus. The description table gives the
 * shape, and AEchelle scales each count. One Aleatoire, seeded from the seed and the name, then
 * draws in a fixed order: content sizes and seeds, which contents get copies, the file order, and
 * the folders. The same inputs therefore give the same plan, as the tests check, and adding or
 * moving a draw changes every value drawn after it. GroupesAttendus reads the expected groups back
 * from the finished plan.
 */
#include "bench/corpus/PlanCorpus.h"

#include "bench/corpus/Aleatoire.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr uint64_t Kio = 1024;
constexpr uint64_t Mio = 1024 * Kio;

// The shape of a corpus at scale 1. Every count goes through AEchelle; the sizes never do.
struct DescriptionCorpus {
    std::string_view Nom;
    uint32_t DossiersHaut; // 1: one level of folders; more: that many, each with DossiersBas
    uint32_t DossiersBas;
    uint32_t NbDistincts;
    uint64_t TailleMin;
    uint64_t TailleMax;
    bool LogUniforme;
    uint32_t NbCopies;   // extra files carrying an existing content
    uint32_t MembresMin; // group size, original included
    uint32_t MembresMax;
    uint32_t NbVides;
    uint64_t LongueurPrefixe; // bytes shared by every distinct content
    bool ParDossierEgal;      // as many files in every folder (else each file's folder is drawn)
    bool ParDefaut;           // written and timed when no corpus is named
};

// Fields follow the declaration order. In samesize_late, a prefix of 1 MiB - 16 on contents of
// exactly 1 MiB leaves each content only its last 16 bytes of its own.
constexpr DescriptionCorpus Descriptions[] = {
    {"small", 10, 100, 100'000, 16, 64 * Kio, true, 10'000, 2, 5, 1'000, 0, false, true},
    {"large", 1, 4, 200, 1 * Mio, 20 * Mio, false, 40, 2, 3, 0, 0, false, true},
    {"samesize", 1, 10, 5'000, 4096, 4096, false, 50, 2, 2, 0, 0, false, true},
    {"samesize_late", 1, 4, 2'000, 1 * Mio, 1 * Mio, false, 20, 2, 2, 0, 1 * Mio - 16, false, true},
    // 1,000 folders of 1,000 files of up to 4 KiB: every size class is
    // crowded, so nearly every file is read; 4 GB on disk. From 16 bytes, as
    // in small: two distinct contents of a few bytes would often be equal.
    {"million", 10, 100, 899'900, 16, 4 * Kio, false, 100'000, 2, 5, 100, 0, true, false},
};

const DescriptionCorpus* TrouverDescription(std::string_view nom) {
    for (const DescriptionCorpus& description : Descriptions)
        if (description.Nom == nom)
            return &description;
    return nullptr;
}

// Rounds to the nearest count but never goes below `minimum` unless the count is 0. For example,
// 100,000 at 0.01 gives 1,000, while 10 at 0.001 rounds to 0 and is raised to the minimum.
uint32_t AEchelle(uint32_t nombre, double echelle, uint32_t minimum) {
    if (nombre == 0)
        return 0;
    const auto mis = static_cast<uint32_t>(std::llround(nombre * echelle));
    return std::max(mis, minimum);
}

std::vector<std::string> NommerDossiers(const DescriptionCorpus& d, double echelle) {
    std::vector<std::string> dossiers;
    char nom[32];
    if (d.DossiersHaut == 1) {
        const uint32_t bas = AEchelle(d.DossiersBas, echelle, 1);
        for (uint32_t b = 0; b < bas; ++b) {
            std::snprintf(nom, sizeof nom, "d%03u", b);
            dossiers.emplace_back(nom);
        }
        return dossiers;
    }
    // With two levels, each level is scaled by the square root, so the total still scales by
    // echelle: 10 × 100 at 0.01 gives 1 × 10 folders, named like "d00/e009".
    const uint32_t haut = AEchelle(d.DossiersHaut, std::sqrt(echelle), 1);
    const uint32_t bas = AEchelle(d.DossiersBas, std::sqrt(echelle), 1);
    for (uint32_t h = 0; h < haut; ++h)
        for (uint32_t b = 0; b < bas; ++b) {
            std::snprintf(nom, sizeof nom, "d%02u/e%03u", h, b);
            dossiers.emplace_back(nom);
        }
    return dossiers;
}

// Log-uniform draw between the bounds: from 16 to 65,536, a fraction of 0.5 gives exp of the mean
// log, which is 1,024. The clamp keeps rounding inside the bounds.
uint64_t TirerTaille(const DescriptionCorpus& d, Aleatoire& alea) {
    if (!d.LogUniforme)
        return alea.Entre(d.TailleMin, d.TailleMax);
    const double bas = std::log(static_cast<double>(d.TailleMin));
    const double haut = std::log(static_cast<double>(d.TailleMax));
    const auto taille =
        static_cast<uint64_t>(std::llround(std::exp(bas + alea.Reel() * (haut - bas))));
    return std::clamp(taille, d.TailleMin, d.TailleMax);
}

// Walks from the last element down, swapping each one with a position drawn by alea.Entre(0, i -
// 1).
template <typename T> void Melanger(std::vector<T>& elements, Aleatoire& alea) {
    for (size_t i = elements.size(); i > 1; --i)
        std::swap(elements[i - 1], elements[alea.Entre(0, i - 1)]);
}

// The content of every file, copies and empty files included, in no useful order.
std::vector<uint32_t> ContenusDesFichiers(const DescriptionCorpus& d, double echelle,
                                          uint32_t nbDistincts, Aleatoire& alea) {
    // Every distinct content is first held by exactly one file, its index.
    std::vector<uint32_t> contenus(nbDistincts);
    for (uint32_t i = 0; i < nbDistincts; ++i)
        contenus[i] = i;

    std::vector<uint32_t> originaux = contenus;
    Melanger(originaux, alea);
    uint32_t copiesRestantes = AEchelle(d.NbCopies, echelle, 1);
    // Copies go to originals in shuffled order. Each drawn group size gives membres - 1 copies,
    // capped by what is left, so small's 2 to 5 members add 1 to 4 copies each.
    for (size_t o = 0; o < originaux.size() && copiesRestantes > 0; ++o) {
        const auto membres = static_cast<uint32_t>(alea.Entre(d.MembresMin, d.MembresMax));
        const uint32_t copies = std::min(membres - 1, copiesRestantes);
        contenus.insert(contenus.end(), copies, originaux[o]);
        copiesRestantes -= copies;
    }
    // The empty files share one content of their own, after the distinct ones.
    contenus.insert(contenus.end(), AEchelle(d.NbVides, echelle, 2), nbDistincts);
    return contenus;
}

} // namespace

const std::vector<std::string>& NomsCorpus() {
    static const std::vector<std::string> noms = [] {
        std::vector<std::string> resultat;
        for (const DescriptionCorpus& description : Descriptions)
            resultat.emplace_back(description.Nom);
        return resultat;
    }();
    return noms;
}

const std::vector<std::string>& CorpusParDefaut() {
    static const std::vector<std::string> noms = [] {
        std::vector<std::string> resultat;
        for (const DescriptionCorpus& description : Descriptions)
            if (description.ParDefaut)
                resultat.emplace_back(description.Nom);
        return resultat;
    }();
    return noms;
}

std::optional<PlanCorpus> PlanifierCorpus(std::string_view nom, uint64_t graine, double echelle) {
    const DescriptionCorpus* description = TrouverDescription(nom);
    // The negated comparison also rejects a NaN scale, not only zero and negative ones.
    if (description == nullptr || !(echelle > 0))
        return std::nullopt;
    const DescriptionCorpus& d = *description;
    Aleatoire alea(DeriverGraine(graine, nom));

    PlanCorpus plan;
    plan.Nom = std::string(nom);
    plan.GrainePrefixe = DeriverGraine(graine, nom, 1);
    plan.LongueurPrefixe = d.LongueurPrefixe;
    plan.Dossiers = NommerDossiers(d, echelle);

    // At least two distinct contents, whatever the scale.
    const uint32_t nbDistincts = AEchelle(d.NbDistincts, echelle, 2);
    for (uint32_t i = 0; i < nbDistincts; ++i) {
        const uint64_t taille = TirerTaille(d, alea);
        // The size is drawn before the seed for each content; the order of these draws is part of
        // what makes a seed reproduce a plan.
        plan.Contenus.push_back({taille, alea.Suivant(), d.LongueurPrefixe > 0});
    }
    // Index nbDistincts is this empty content. ContenusDesFichiers uses it only when NbVides is
    // non-zero, and then for at least two files, so the empties always form a group.
    if (d.NbVides > 0)
        plan.Contenus.push_back({0, 0, false});

    std::vector<uint32_t> contenus = ContenusDesFichiers(d, echelle, nbDistincts, alea);
    Melanger(contenus, alea);
    plan.Fichiers.reserve(contenus.size());
    char nomFichier[32];
    // Names come from the position after the shuffle, so no two files share a name. Equal
    // spreading is round-robin: 1,000,000 files over 1,000 folders gives 1,000 files in each.
    for (size_t position = 0; position < contenus.size(); ++position) {
        const size_t indice = d.ParDossierEgal ? position % plan.Dossiers.size()
                                               : alea.Entre(0, plan.Dossiers.size() - 1);
        const std::string& dossier = plan.Dossiers[indice];
        std::snprintf(nomFichier, sizeof nomFichier, "f%07zu.dat", position);
        plan.Fichiers.push_back({dossier + "/" + nomFichier, contenus[position]});
    }
    return plan;
}

// Buckets paths by content index and keeps buckets of two or more. Order follows the content index
// and the plan, not any canonical form.
GroupesChemins GroupesAttendus(const PlanCorpus& plan) {
    GroupesChemins parContenu(plan.Contenus.size());
    for (const FichierPrevu& fichier : plan.Fichiers)
        parContenu[fichier.Contenu].push_back(fichier.Chemin);
    GroupesChemins groupes;
    for (std::vector<std::string>& membres : parContenu)
        if (membres.size() >= 2)
            groupes.push_back(std::move(membres));
    return groupes;
}
