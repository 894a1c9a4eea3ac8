#pragma once

#include "app/Reglages.h"
#include "common/FichierIni.h"
#include "engine/ChoixRecherche.h"

#include <array>
#include <variant>

// How a key of Option.ini is read, written and shown.
enum class GenreOption {
    // "1"/"0"; a check box, a menu item or the first of two radio buttons.
    Booleen,
    // An integer; the index of a RadioGroup, out-of-range values taking the
    // nearest item.
    Indice,
    // A digits-only field: what it keeps of the value (TexteChiffres).
    Chiffres,
    // Edit1: the list of the chosen extension mode, under that mode's key.
    ListeExtensions,
};

// The value of ChoixRecherche a key holds (none for the options that are not
// search choices).
using ChampChoix =
    std::variant<std::monostate, bool ChoixRecherche::*, std::string ChoixRecherche::*,
                 GenreRecherche ChoixRecherche::*, TypeRecherche ChoixRecherche::*>;

// One key of Option.ini that the main window's controls hold.
struct OptionDeclaree {
    const char* Section;
    // For ListeExtensions, the key of the inclusion list.
    const char* Cle;
    const char* Defaut;
    // The control's object name.
    const char* Controle;
    GenreOption Genre;
    // For Indice, the number of items.
    int Items;
    ChampChoix Champ;
    // Position in the order of loading (the table itself is in the order of
    // saving, which also orders the keys of a new file).
    int RangChargement;
};

inline constexpr const char* CleExtensionsIncluses = "Liste Extensions Incluses";
inline constexpr const char* CleExtensionsExcluses = "Liste Extensions Excluses";

// Every key the main window loads at start and saves at close.
extern const std::array<OptionDeclaree, 19> TableOptions;

// The table in the order of loading.
[[nodiscard]] std::array<const OptionDeclaree*, 19> OptionsDansLOrdreDeChargement();

// The value of a key as the control takes it: "1"/"0" for Booleen, the
// item index for Indice, the digits kept for Chiffres. `extensionsIncluses`
// chooses the key of ListeExtensions; `texteActuel` is its default.
[[nodiscard]] std::string LireOption(const FichierIni& fichier, const OptionDeclaree& option,
                                     bool extensionsIncluses, const std::string& texteActuel);

// Writes every key of the table as the window saves it at close, from the
// choices of a run without window; a key that is no search choice keeps its
// value.
void EnregistrerChoix(const ChoixRecherche& choix, Reglages& options);

// The wizard's choices that the settings give, for a run without window:
// the values the controls would hold after loading.
[[nodiscard]] ChoixRecherche LireChoix(const FichierIni& fichier);
