#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a run of mass checking does, as the dialog's controls say it when
// "Appliquer" is clicked.
struct ReglesCochage {
    enum class Onglet { Globale, ParDossier };
    enum class Conserver { PlusAncien, PlusRecent };

    Onglet OngletAffiche = Onglet::Globale;

    // Tab "Globale".
    bool ToutCocher = false;
    bool CocherParMots = false;
    std::vector<std::string> MotsCocher;
    bool DecocherParMots = false;
    std::vector<std::string> MotsDecocher;

    // Tab "Par dossier": the checked entries of the folder tree, in the
    // order of its selection list.
    std::vector<std::string> Dossiers;
    bool CocherDossiers = true;

    // Keep one file of each fully checked group (duplicates lists only).
    bool GarderUnFichier = true;
    bool ParPriorite = false;
    Conserver Garder = Conserver::PlusAncien;
    // The priority words as typed; a run splits them when it keeps files.
    std::string TextePriorite;

    // A run starts only on a list with rows and when some rule can act: a
    // checked folder on "Par dossier"; on "Globale", "tout les fichiers" or a
    // non-empty word list of a checked box (";;" is two empty words, so it
    // starts a run). Keeping one file alone never starts a run.
    [[nodiscard]] bool PeutDemarrer(int32_t nombreLignes) const;

    // The check state of a row after the row rules of the tab shown. An
    // uncheck word wins over "tout les fichiers" and over the check words;
    // a row no rule touches keeps `coche`.
    [[nodiscard]] bool EtatApres(std::string_view nom, std::string_view emplacement,
                                 bool coche) const;
};
