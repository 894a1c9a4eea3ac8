#pragma once

#include "engine/EtatRecherche.h"

#include <array>
#include <optional>
#include <string>

// What the report page shows, computed from EtatRecherche on the GUI thread.

// Texts of one summary row ("Nombre" and "Taille totale").
struct LigneResume {
    std::string Nombre;
    std::string TailleTotale;
};

// The summary rows to rewrite: 0 "Inclus dans la recherche", 1 "Dupliqués",
// 2 "Uniques". An empty entry keeps its previous texts. Row 2 is only given
// when its value 2 x NbUniques - NbFichiers + NbDupliques is positive.
using Resume = std::array<std::optional<LigneResume>, 3>;

[[nodiscard]] LigneResume LigneResumeZero();
[[nodiscard]] std::optional<LigneResume> LigneDuResume(const EtatRecherche& etat, int ligne);
// The whole summary (MajResume).
[[nodiscard]] Resume MajResume(const EtatRecherche& etat);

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
    // Label25: the path of the file Premier of the pair being verified,
    // empty when there is none.
    std::optional<std::string> Label25;
};
[[nodiscard]] Rafraichissement CalculerRafraichissement(const EtatRecherche& etat);
