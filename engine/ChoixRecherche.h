#pragma once

#include "engine/CriteresRecherche.h"

#include <string>
#include <string_view>
#include <vector>

// RadioGroup1: what is looked for.
enum class GenreRecherche { Dupliques = 0, Uniques = 1 };
// RadioGroup2: the kind of likeness ("Autre" takes the check boxes).
enum class TypeRecherche { MemeContenu = 0, MemeNom = 1, Autre = 2 };

// The captions the head of the report quotes, as the wizard shows them.
struct LegendesCriteres {
    std::string Taille;
    std::string Contenu;
    std::string Accelerer;
    std::string KoParFichier;
    std::string Nom;
    std::string Extension;
    std::string Date;
    std::string TailleMin;
    std::string TailleMax;
    std::string Protection;
    std::string Caches;
};

// The captions of a wizard in this kind of search, in the current language.
[[nodiscard]] LegendesCriteres LegendesDuGenre(GenreRecherche genre);

// The wizard's choices as plain values: what its controls hold, or what the
// settings give a run without window. Digits-only fields are texts, as typed.
struct ChoixRecherche {
    GenreRecherche Genre = GenreRecherche::Dupliques;
    TypeRecherche Type = TypeRecherche::MemeContenu;
    bool Taille = true;
    bool Contenu = false;
    bool Accelerer = false;
    std::string KoCompare = "100";
    bool Nom = false;
    bool Extension = true;
    bool Date = false;

    bool ProtegerSysteme = true;
    bool InclureCaches = false;
    bool TailleMinActive = false;
    std::string TailleMin = "1000";
    bool TailleMaxActive = false;
    std::string TailleMax = "10000";
    bool FiltrerExtensions = false;
    bool ExtensionsIncluses = true;
    std::string ListeExtensions;

    // The folder selection's entries.
    std::vector<std::string> Dossiers;
    LegendesCriteres Legendes = LegendesDuGenre(GenreRecherche::Dupliques);
};

// Longest number a digits-only field holds.
inline constexpr std::size_t ChiffresMax = 9;

// What a digits-only field keeps of a text typed or pasted into it: its
// digits, in order, up to ChiffresMax of them ("-5" gives "5", "abc" "").
[[nodiscard]] std::string TexteChiffres(std::string_view texte);

// What a search set up from the choices runs with, and what the set-up
// changes in the wizard.
struct PreparationRecherche {
    CriteresRecherche Criteres;
    // The head of the report: the summary, the criteria line, one line per
    // limit and filter.
    std::vector<std::string> LignesRapport;
    // The extension filter was on with an empty list: its box is unchecked.
    bool FiltreExtensionsRetire = false;
    // File protection turned the exclusion mode on.
    bool ExclusionChoisie = false;
    // The protected folders were removed from the selection: Criteres.Racines
    // is the selection left.
    bool DossiersRetires = false;
};

// The set-up of a search from the wizard's choices. Content always brings
// size with it; a numeric field passes TexteChiffres first, and an empty one
// sets no limit.
[[nodiscard]] PreparationRecherche
DefinirCriteres(const ChoixRecherche& choix, const std::vector<std::string>& dossiersProteges);
