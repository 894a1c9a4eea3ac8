#pragma once

#include "engine/ArenaChemins.h"
#include "engine/CheminFichier.h"
#include "engine/CriteresRecherche.h"
#include "engine/TableauParBlocs.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Stable identifier of a row of the results list: the number of rows added
// before it since the list was last emptied (see DestinationLignes).
using IdLigne = int32_t;

// CFichier::Groupe of a file not (yet) known to have a duplicate.
inline constexpr int32_t AUCUN_GROUPE = -1;
// CFichier::Groupe of a file that is no longer a candidate for pairing: a
// later member of a group, or a file that could not be opened.
inline constexpr int32_t HORS_JEU = -2;
// CDoublon::Etat of a pair not verified yet.
inline constexpr int32_t EN_ATTENTE = 2;

// Stop codes (EtatRecherche::Arret).
inline constexpr int32_t ARRET_AUCUN = 0;
inline constexpr int32_t ARRET_ERREUR_INTERNE = 1;
inline constexpr int32_t ARRET_UTILISATEUR = 2;
inline constexpr int32_t ARRET_FERMETURE = 3;

// One file found by the scan (or read back by an import). A million of them
// are held at once, so every byte counts: the path is a folder shared by
// its files and a name (EtatRecherche::CheminDe puts them together).
struct CFichier {
    CFichier(uint32_t dossier, std::string_view nom, uint64_t taille, int32_t date)
        : DebutNom(nom.data()), Taille(taille), Date(date), Dossier(dossier),
          LongueurNom(static_cast<uint32_t>(nom.size())) {}

    // The name as native bytes, kept in EtatRecherche::Chemins.
    [[nodiscard]] std::string_view Nom() const { return {DebutNom, LongueurNom}; }

    const char* DebutNom = nullptr;
    uint64_t Taille = 0;
    // AUCUN_GROUPE, HORS_JEU, a group index (duplicates mode: first file of
    // that group) or 1 (uniques mode: first file of a verified pair).
    std::atomic<int32_t> Groupe{AUCUN_GROUPE};
    // Modification time as a DOS date (high 16 bits) and time (low 16 bits).
    int32_t Date = 0;
    // Index of the file's folder in EtatRecherche::Dossiers.
    uint32_t Dossier = 0;
    uint32_t LongueurNom = 0;
};
static_assert(sizeof(CFichier) == 32, "a search holds millions of CFichier");

// A candidate pair: Second matched the earlier Premier on every chosen key
// but content.
struct CDoublon {
    CDoublon(int32_t premier, int32_t second) : Premier(premier), Second(second) {}

    int32_t Premier = 0;
    int32_t Second = 0;
    // EN_ATTENTE, 1 identical, 0 different (or Premier unreadable, or stopped),
    // -1 Second unreadable.
    std::atomic<int32_t> Etat{EN_ATTENTE};
};

// A group of identical files (duplicates mode).
struct CGroupe {
    explicit CGroupe(uint64_t taille) : Taille(taille) {}

    // Total size of the members still listed.
    uint64_t Taille = 0;
    // The members' rows in the order they joined, the first file's row first.
    std::vector<IdLigne> Lignes;
};

// Everything a search produces and works with, shared by the search workers
// and the GUI thread without locks:
// - Fichiers, Doublons and Groupes are appended by one worker each while the
//   others read the elements below the published size (NbFichiers for
//   Fichiers); elements never move while a search runs;
// - counters, indexes, Etape, Arret and the marks CFichier::Groupe and
//   CDoublon::Etat are atomic;
// - the criteria (the CriteresRecherche base, assigned whole by
//   DefinirCriteres) are written before the workers start and only read
//   while they run; DossiersRecherches is written by the scanning worker and
//   read once it has ended.
struct EtatRecherche : CriteresRecherche {
    EtatRecherche() = default;
    EtatRecherche(const EtatRecherche&) = delete;
    EtatRecherche& operator=(const EtatRecherche&) = delete;

    // --- result store ---
    TableauParBlocs<CFichier> Fichiers;
    TableauParBlocs<CDoublon> Doublons;
    TableauParBlocs<CGroupe, 10> Groupes;
    // The folders of CFichier::Dossier, each ending with "/" (or empty).
    TableauParBlocs<std::string_view, 10> Dossiers;
    // Storage of the names and folders.
    ArenaChemins Chemins;

    [[nodiscard]] CheminFichier CheminDe(const CFichier& fichier) const {
        return {Dossiers[fichier.Dossier], fichier.Nom()};
    }
    [[nodiscard]] CheminFichier CheminDe(int32_t fichier) const {
        return CheminDe(Fichiers[static_cast<std::size_t>(fichier)]);
    }

    // A new folder record for the files to come (a folder of the walk, which
    // is met once). Only the thread that fills the store.
    uint32_t AjouterDossier(std::string_view dossier) {
        Dossiers.Ajouter(Chemins.Ajouter(dossier));
        return static_cast<uint32_t>(Dossiers.Taille() - 1);
    }
    // The folder of the last record when it is `dossier` (files given by
    // their paths come folder after folder), else a new one.
    uint32_t DossierPour(std::string_view dossier) {
        const std::size_t nombre = Dossiers.Taille();
        if (nombre > 0 && Dossiers[nombre - 1] == dossier) {
            return static_cast<uint32_t>(nombre - 1);
        }
        return AjouterDossier(dossier);
    }

    // Appends a file record (not counted: the scan counts in NbFichiers).
    // Only the thread that fills the store.
    CFichier& AjouterFichier(uint32_t dossier, std::string_view nom, uint64_t taille,
                             int32_t date) {
        return Fichiers.Ajouter(dossier, Chemins.Ajouter(nom), taille, date);
    }
    CFichier& AjouterFichier(std::string_view chemin, uint64_t taille, int32_t date) {
        const CheminFichier parties = CheminFichier::De(chemin);
        return AjouterFichier(DossierPour(parties.Dossier), parties.Nom, taille, date);
    }
    // A file moved by the list actions; GUI thread, no search running.
    void ChangerChemin(int32_t fichier, std::string_view chemin) {
        const CheminFichier parties = CheminFichier::De(chemin);
        const uint32_t dossier = DossierPour(parties.Dossier);
        const std::string_view nom = Chemins.Ajouter(parties.Nom);
        CFichier& f = Fichiers[static_cast<std::size_t>(fichier)];
        f.Dossier = dossier;
        f.DebutNom = nom.data();
        f.LongueurNom = static_cast<uint32_t>(nom.size());
    }
    // Empties Fichiers, Groupes (releasing the groups) and Doublons. Only
    // while no worker runs.
    void ViderFichiersEtGroupes() {
        Doublons.Vider();
        Groupes.Vider();
        Fichiers.Vider();
        Dossiers.Vider();
        Chemins.Vider();
    }
    // The set-up of a search or an import: counters, indexes and relaunch
    // counts back to their start, the result store emptied. Only while no
    // worker runs.
    void RemettreAZero() {
        NbFichiers = 0;
        NbDupliques = 0;
        NbUniques = 0;
        TailleFichiers = 0;
        TailleDupliques = 0;
        TotalUniques = 0;
        IndexAppariement = 1;
        IndexReprise = 0;
        IndexVerification = 0;
        FichierCompare = -1;
        ModeAffichage = 1;
        nbRelanceA = 0;
        nbRelanceR = 0;
        nbRelanceMI = 0;
        PositionProgression = 0;
        RechercheTerminee = false;
        ViderFichiersEtGroupes();
    }
    void DefinirCriteres(const CriteresRecherche& criteres) {
        static_cast<CriteresRecherche&>(*this) = criteres;
    }
    [[nodiscard]] const CriteresRecherche& Criteres() const { return *this; }
    [[nodiscard]] int32_t NombreGroupes() const { return static_cast<int32_t>(Groupes.Taille()); }

    // --- the folders the walk went through (scanning worker; read once it has ended) ---
    std::vector<std::string> DossiersRecherches;

    // --- stage, stop code, counters, indexes ---
    // 0 idle, 1 scanning, 2 verifying, 3 pairing finished, 4 listing, 5 done.
    std::atomic<int32_t> Etape{0};
    std::atomic<int32_t> Arret{ARRET_AUCUN};
    std::atomic<int32_t> NbFichiers{0};
    std::atomic<uint64_t> TailleFichiers{0};
    std::atomic<int32_t> NbDupliques{0};
    std::atomic<uint64_t> TailleDupliques{0};
    std::atomic<int32_t> NbUniques{0};
    std::atomic<uint64_t> TotalUniques{0};
    std::atomic<int32_t> NbErreurs{0};
    std::atomic<int32_t> IndexAppariement{1};
    std::atomic<int32_t> IndexReprise{0};
    std::atomic<int32_t> IndexVerification{0};
    // The file whose content a comparing thread reads last, -1 before any.
    mutable std::atomic<int32_t> FichierCompare{-1};
    std::atomic<int64_t> MoitieBlocs{0};
    // What the refresher shows: 1 the scan counts, 2 the comparison counts.
    std::atomic<int32_t> ModeAffichage{1};
    std::atomic<int32_t> nbRelanceA{0};
    std::atomic<int32_t> nbRelanceR{0};
    std::atomic<int32_t> nbRelanceMI{0};
    std::atomic<bool> RechercheTerminee{false};
    // Position of the progress display. The uniques listing runs on it and
    // a relaunched worker resumes from it; the GUI shows it.
    std::atomic<int32_t> PositionProgression{0};

    // The run writes its list to a file and ends: the group headers are not
    // shown and no box tells the error count.
    bool EnregistrementDemande = false;
};
