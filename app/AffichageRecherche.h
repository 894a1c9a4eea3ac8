#pragma once

#include "engine/EtatRecherche.h"

#include <array>
#include <optional>
#include <string>

// What the report page shows, computed from EtatRecherche on the GUI thread:
// the presentation of a search, kept out of the engine.

// Texts of one summary row ("Nombre" and "Taille totale").
struct LigneResume {
    std::string Nombre;
    std::string TailleTotale;
};

// The summary rows to rewrite: 0 "Inclus dans la recherche", 1 "Dupliqués",
// 2 "Uniques". An empty entry keeps its previous texts. Row 2 counts the
// rows of the uniques list when it is given (`uniquesListes`); otherwise it
// is only given when 2 x NbUniques - NbFichiers + NbDupliques is positive.
using Resume = std::array<std::optional<LigneResume>, 3>;

[[nodiscard]] LigneResume LigneResumeZero();
[[nodiscard]] std::optional<LigneResume> LigneDuResume(const EtatRecherche& etat, int ligne,
                                                       std::optional<int64_t> uniquesListes = {});
// The whole summary (MajResume).
[[nodiscard]] Resume MajResume(const EtatRecherche& etat,
                               std::optional<int64_t> uniquesListes = {});

// ChangerEtape: what the progress display becomes.
struct ChangementEtape {
    // Stage 2: row 0 of the summary, and the progress bar in normal style
    // with the range NbUniques ... NbFichiers and the position NbUniques.
    std::optional<LigneResume> Ligne0;
    bool Verification = false;
    int32_t Minimum = 0;
    int32_t Maximum = 0;
    int32_t Position = 0;
    // Stage 4 or a stop: Label25 emptied, and either the uniques listing's
    // bar (normal style, 0 ... NbFichiers, position 0) or the marquee style
    // with Button6 disabled.
    bool ListageOuArret = false;
    bool BarreListage = false;
};
[[nodiscard]] ChangementEtape CalculerChangerEtape(const EtatRecherche& etat);

// RafraichirInterface: what the refresher shows.
struct Rafraichissement {
    Resume Lignes;
    std::optional<int32_t> Position;
    // Label25: the path of the file being compared (or of the first file of
    // the pair being recorded), empty when there is none.
    std::optional<std::string> Label25;
};
[[nodiscard]] Rafraichissement CalculerRafraichissement(const EtatRecherche& etat);
