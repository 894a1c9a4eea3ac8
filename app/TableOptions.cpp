/*
 * Declares the 19 keys of Option.ini that the main window's controls hold and converts them to and
 * from a ChoixRecherche for a run without window. Each entry gives a section, a key, a default
 * text, a control name, a kind, an item count, a member pointer into ChoixRecherche and a loading
 * rank. LireOption reads one key into the text a control would take. LireChoix walks the table in
 * loading order, stores each value through its member pointer, then applies the rules between
 * controls. EnregistrerChoix walks the table in its own order and writes all the keys in a single
 * call to Reglages::Ecrire.
 */
#include "app/TableOptions.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr const char* kFiltre = "Filtre";
constexpr const char* kAnalyse = "Analyse";

using C = ChoixRecherche;
using G = GenreOption;

} // namespace

// The RangChargement values are exactly 0 to 18, each used once. A repeated rank would leave a
// null slot that LireChoix dereferences, and a rank of 19 or more makes at() throw.
// ListeExtensions has rank 4, after ExtensionsIncluses at 3, so its key is chosen from the mode
// already loaded. Corbeille has an empty Champ: it is read and written back, but it maps to no
// search choice.
const std::array<OptionDeclaree, 19> TableOptions = {{
    {kFiltre, "Protéger les fichiers systèmes", "1", "CheckBox1", G::Booleen, 0,
     &C::ProtegerSysteme, 1},
    {kFiltre, "Inclure les fichiers et dossiers cachés", "0", "CheckBox4", G::Booleen, 0,
     &C::InclureCaches, 0},
    {kFiltre, "Filtrer les extensions", "0", "CheckBox2", G::Booleen, 0, &C::FiltrerExtensions, 2},
    {kFiltre, "Extensions Incluses", "1", "RadioButton1", G::Booleen, 0, &C::ExtensionsIncluses, 3},
    {kFiltre, CleExtensionsIncluses, "", "Edit1", G::ListeExtensions, 0, &C::ListeExtensions, 4},
    {kFiltre, "TailleMinActif", "0", "CheckBox3", G::Booleen, 0, &C::TailleMinActive, 6},
    {kFiltre, "TailleMin", "1000", "Edit2", G::Chiffres, 0, &C::TailleMin, 7},
    {kFiltre, "TailleMaxActif", "0", "CheckBox12", G::Booleen, 0, &C::TailleMaxActive, 8},
    {kFiltre, "TailleMax", "10000", "Edit5", G::Chiffres, 0, &C::TailleMax, 9},
    {kAnalyse, "Ko compare", "100", "Edit3", G::Chiffres, 0, &C::KoCompare, 5},
    {kAnalyse, "RechercheFichiersUniques", "0", "RadioGroup1", G::Indice, 2, &C::Genre, 11},
    {kAnalyse, "TypeRecherche", "0", "RadioGroup2", G::Indice, 3, &C::Type, 12},
    {kAnalyse, "Taille", "1", "CheckBox5", G::Booleen, 0, &C::Taille, 13},
    {kAnalyse, "Contenu", "0", "CheckBox6", G::Booleen, 0, &C::Contenu, 15},
    {kAnalyse, "Accelerer", "0", "CheckBox7", G::Booleen, 0, &C::Accelerer, 14},
    {kAnalyse, "Nom", "0", "CheckBox8", G::Booleen, 0, &C::Nom, 16},
    {kAnalyse, "Extension", "1", "CheckBox10", G::Booleen, 0, &C::Extension, 17},
    {kAnalyse, "DateModif", "0", "CheckBox11", G::Booleen, 0, &C::Date, 18},
    {"Suppression", "Corbeille", "1", "Corbeille", G::Booleen, 0, {}, 10},
}};

// Each entry goes into the slot of its own rank. For example, "Inclure les fichiers et dossiers
// cachés" (rank 0) lands first and "Protéger les fichiers systèmes" (rank 1) second, although the
// table lists them the other way round.
std::array<const OptionDeclaree*, 19> OptionsDansLOrdreDeChargement() {
    std::array<const OptionDeclaree*, 19> ordre{};
    for (const OptionDeclaree& option : TableOptions)
        ordre.at(static_cast<std::size_t>(option.RangChargement)) = &option;
    return ordre;
}

std::string LireOption(const FichierIni& fichier, const OptionDeclaree& option,
                       bool extensionsIncluses, const std::string& texteActuel) {
    switch (option.Genre) {
    case G::Booleen:
        // The default comes from the first character of Defaut, so "1" gives true and "0" or ""
        // gives false.
        return fichier.LireBooleen(option.Section, option.Cle, option.Defaut[0] == '1') ? "1" : "0";
    case G::Indice:
        // Indice ignores Defaut and falls back to 0. A stored value is clamped to the item range:
        // for TypeRecherche (3 items), 7 becomes "2" and -1 becomes "0". This keeps the later
        // std::stoi and enum cast within the items.
        return std::to_string(
            std::clamp(fichier.LireEntier(option.Section, option.Cle, 0), 0, option.Items - 1));
    case G::Chiffres:
        return TexteChiffres(fichier.LireTexte(option.Section, option.Cle, option.Defaut));
    case G::ListeExtensions:
        // The mode picks which of the two list keys is read, and texteActuel is the fallback when
        // that key is absent.
        return fichier.LireTexte(option.Section,
                                 extensionsIncluses ? CleExtensionsIncluses : CleExtensionsExcluses,
                                 texteActuel);
    }
    // Reached only when Genre holds a value that is none of the four enumerators.
    return option.Defaut;
}

namespace {

// The list of extensions has one key for included and one for excluded ones.
const char* CleEnregistree(const OptionDeclaree& option, bool extensionsIncluses) {
    if (option.Genre != G::ListeExtensions)
        return option.Cle;
    return extensionsIncluses ? CleExtensionsIncluses : CleExtensionsExcluses;
}

} // namespace

// Every key first takes its current value in the file through LireOption. An entry with a member
// pointer then replaces it from choix, while Corbeille writes back what it read. The key is then
// named through CleEnregistree, so only the list of the current extension mode is touched.
void EnregistrerChoix(const ChoixRecherche& choix, Reglages& options) {
    std::vector<SectionIni> cles;
    for (const OptionDeclaree& option : TableOptions) {
        std::string valeur =
            LireOption(options.Fichier(), option, choix.ExtensionsIncluses, choix.ListeExtensions);
        std::visit(
            [&](auto champ) {
                using T = decltype(champ);
                if constexpr (std::is_same_v<T, bool C::*>)
                    valeur.assign(1, choix.*champ ? '1' : '0');
                else if constexpr (std::is_same_v<T, std::string C::*>)
                    valeur = choix.*champ;
                else if constexpr (!std::is_same_v<T, std::monostate>)
                    valeur = std::to_string(static_cast<int>(choix.*champ));
            },
            option.Champ);
        // One SectionIni holding one pair per table entry, so the keys are written in table order.
        cles.push_back({option.Section,
                        {{CleEnregistree(option, choix.ExtensionsIncluses), std::move(valeur)}}});
    }
    // The values are already as the window writes them ("1"/"0", an index,
    // digits, a list). The whole table goes in one writing: key by key, the
    // file would be read and parsed again, and replaced, for each of them.
    options.Ecrire(cles);
}

ChoixRecherche LireChoix(const FichierIni& fichier) {
    // The fields start from ChoixRecherche's defaults. ExtensionsIncluses is already loaded when
    // the list entry (rank 4) reads choix.ExtensionsIncluses.
    ChoixRecherche choix;
    for (const OptionDeclaree* option : OptionsDansLOrdreDeChargement()) {
        const std::string valeur =
            LireOption(fichier, *option, choix.ExtensionsIncluses, choix.ListeExtensions);
        std::visit(
            [&](auto champ) {
                using T = decltype(champ);
                if constexpr (std::is_same_v<T, bool C::*>)
                    choix.*champ = valeur == "1";
                else if constexpr (std::is_same_v<T, std::string C::*>)
                    choix.*champ = valeur;
                else if constexpr (!std::is_same_v<T, std::monostate>)
                    choix.*champ = static_cast<std::remove_reference_t<decltype(choix.*champ)>>(
                        std::stoi(valeur));
            },
            option->Champ);
    }
    // The rules of the controls: hidden files are never analysed while
    // system files are protected, and acceleration goes with content.
    if (choix.ProtegerSysteme)
        choix.InclureCaches = false;
    // These two rules run after the loop, so the order of loading cannot undo them.
    if (!choix.Contenu)
        choix.Accelerer = false;
    // Without a window there are no control captions, so the legends are derived from the kind of
    // search just loaded.
    choix.Legendes = LegendesDuGenre(choix.Genre);
    return choix;
}
