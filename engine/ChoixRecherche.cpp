/*
 * Turns the search dialog's choices into CriteresRecherche plus the lines of the report header.
 * The steps run in this order: the kind of likeness, the comparison limit, the size bounds, the
 * extension filter, and then the system protection, which depends on the filter's result. Texts
 * come from Message and TexteFenetre; the Uniques genre uses messages numbered 30 higher.
 */
#include "engine/ChoixRecherche.h"

#include "common/DecouperTexte.h"
#include "common/Messages.h"
#include "common/ReplierCasse.h"
#include "engine/EntreeDossier.h"

#include <algorithm>
#include <optional>

namespace {

bool Chiffre(char c) {
    return c >= '0' && c <= '9';
}

// The field's number, none when it is empty.
std::optional<int64_t> Nombre(const std::string& chiffres) {
    if (chiffres.empty())
        return std::nullopt;
    // Only ever given digits from TexteChiffres, capped at ChiffresMax of them.
    return std::stoll(chiffres);
}

// The criteria of the chosen kind of likeness.
void ChoisirCriteres(const ChoixRecherche& choix, CriteresRecherche& criteres) {
    switch (choix.Type) {
    case TypeRecherche::MemeContenu:
        // Same content always implies same size, since contents are compared only between files of
        // one size.
        criteres.MemeTaille = criteres.MemeContenu = true;
        break;
    case TypeRecherche::MemeNom:
        criteres.MemeNom = true;
        break;
    case TypeRecherche::Autre:
        criteres.MemeContenu = choix.Contenu;
        // Comparing contents only ever happens between files of one size.
        criteres.MemeTaille = choix.Taille || choix.Contenu;
        // A limit needs content comparison, the accelerate box, and at least one digit in its
        // field.
        criteres.LimiterComparaison =
            choix.Contenu && choix.Accelerer && !TexteChiffres(choix.KoCompare).empty();
        criteres.MemeNom = choix.Nom;
        criteres.MemeExtension = choix.Extension;
        criteres.MemeDate = choix.Date;
        break;
    }
}

std::string LigneDesCriteres(const ChoixRecherche& choix, const CriteresRecherche& criteres) {
    const bool doublons = choix.Genre == GenreRecherche::Dupliques;
    const std::string joint = Message(doublons ? 31 : 37);
    // The size legend is left out when content is chosen, because content already implies it.
    // Example: size and name chosen in duplicates mode give "   " + size + message 31 + name.
    const std::pair<bool, const std::string*> legendes[] = {
        {criteres.MemeTaille && !criteres.MemeContenu, &choix.Legendes.Taille},
        {criteres.MemeContenu, &choix.Legendes.Contenu},
        {criteres.MemeNom, &choix.Legendes.Nom},
        {criteres.MemeExtension, &choix.Legendes.Extension},
        {criteres.MemeDate, &choix.Legendes.Date}};
    std::string ligne = "   ";
    bool premier = true;
    for (const auto& [choisi, legende] : legendes) {
        if (!choisi)
            continue;
        ligne += (premier ? "" : joint) + *legende;
        premier = false;
    }
    return ligne;
}

// A size bound in bytes, or -1. A checked box whose field holds no number
// sets no bound.
int64_t LimiteTaille(bool active, const std::string& texte, const std::string& legende,
                     std::vector<std::string>& lignes) {
    const std::string chiffres = TexteChiffres(texte);
    const std::optional<int64_t> kilo = Nombre(chiffres);
    // An inactive box, or a field without digits, sets no bound and adds no report line.
    if (!active || !kilo)
        return -1;
    lignes.push_back("¤ " + legende + " " + chiffres + Message(51));
    // The field is in kilobytes of 1000 bytes, so "5" gives 5000.
    return *kilo * 1000;
}

// File protection: executables and libraries are excluded, and the system
// folders are left out of the selection and wherever the walk meets them.
void ProtegerSysteme(const ChoixRecherche& choix, const std::vector<std::string>& proteges,
                     bool filtre, PreparationRecherche& preparation) {
    CriteresRecherche& criteres = preparation.Criteres;
    // When the extension filter is not used but inclusion was chosen, ExclusionChoisie makes
    // FiltreInclusion false, so ".dll" and ".exe" act as an exclusion list.
    if (!filtre && choix.ExtensionsIncluses)
        preparation.ExclusionChoisie = true;
    // Each of the two extensions is added only if the list does not already hold it.
    for (const char* extension : {".dll", ".exe"})
        if (std::find(criteres.Extensions.begin(), criteres.Extensions.end(), extension) ==
            criteres.Extensions.end())
            criteres.Extensions.emplace_back(extension);
    for (const std::string& dossier : proteges)
        preparation.DossiersRetires |= RetirerDossier(criteres.Racines, dossier);
    criteres.DossiersExclus = proteges;
    preparation.LignesRapport.push_back("¤ " + choix.Legendes.Protection);
}

} // namespace

LegendesCriteres LegendesDuGenre(GenreRecherche genre) {
    // Uniques use messages 30 higher, for example 154 instead of 124.
    const int decalage = genre == GenreRecherche::Uniques ? 30 : 0;
    return {Message(124 + decalage),   Message(125 + decalage),   TexteFenetre("CheckBox7"),
            TexteFenetre("Label14"),   Message(126 + decalage),   Message(127 + decalage),
            Message(128 + decalage),   TexteFenetre("CheckBox3"), TexteFenetre("CheckBox12"),
            TexteFenetre("CheckBox1"), TexteFenetre("CheckBox4")};
}

std::string TexteChiffres(std::string_view texte) {
    std::string chiffres;
    // Keeps only the digits, at most ChiffresMax of them; for example, "12 345 Ko" gives "12345".
    for (const char c : texte)
        if (Chiffre(c) && chiffres.size() < ChiffresMax)
            chiffres += c;
    return chiffres;
}

PreparationRecherche DefinirCriteres(const ChoixRecherche& choix,
                                     const std::vector<std::string>& dossiersProteges) {
    PreparationRecherche preparation;
    CriteresRecherche& criteres = preparation.Criteres;
    std::vector<std::string>& lignes = preparation.LignesRapport;
    lignes.push_back(Message(30));
    criteres.ModeDoublons = choix.Genre == GenreRecherche::Dupliques;
    lignes.push_back(Message(criteres.ModeDoublons ? 32 : 36));
    ChoisirCriteres(choix, criteres);
    lignes.push_back(LigneDesCriteres(choix, criteres));

    if (criteres.LimiterComparaison) {
        const std::string ko = TexteChiffres(choix.KoCompare);
        // The dereference holds because LimiterComparaison required digits. For 100 Ko: 100000 /
        // 4096 = 24, plus 1 gives 25 blocks.
        criteres.BlocsMax = *Nombre(ko) * 1000 / 4096 + 1;
        lignes.push_back("¤ " + choix.Legendes.Accelerer + " " + ko + " " +
                         choix.Legendes.KoParFichier);
    }
    criteres.TailleMin =
        LimiteTaille(choix.TailleMinActive, choix.TailleMin, choix.Legendes.TailleMin, lignes);
    criteres.TailleMax =
        LimiteTaille(choix.TailleMaxActive, choix.TailleMax, choix.Legendes.TailleMax, lignes);

    bool filtre = choix.FiltrerExtensions;
    // A checked filter with an empty list is dropped, and FiltreExtensionsRetire reports this to
    // the caller.
    if (filtre && choix.ListeExtensions.empty()) {
        filtre = false;
        preparation.FiltreExtensionsRetire = true;
    } else if (filtre) {
        // The list is lower-cased and split on spaces, matching the folded extensions it is
        // compared with.
        criteres.Extensions = DecouperTexte(ReplierCasse(choix.ListeExtensions), " ");
        lignes.push_back(Message(choix.ExtensionsIncluses ? 34 : 35) + choix.ListeExtensions);
    }
    criteres.Racines = choix.Dossiers;
    // Protection is skipped when an inclusion filter is active, since only the listed extensions
    // are searched then.
    if (choix.ProtegerSysteme && !(filtre && choix.ExtensionsIncluses))
        ProtegerSysteme(choix, dossiersProteges, filtre, preparation);
    if (choix.InclureCaches)
        lignes.push_back("¤ " + choix.Legendes.Caches);
    criteres.FiltreInclusion = choix.ExtensionsIncluses && !preparation.ExclusionChoisie;
    criteres.InclureCaches = choix.InclureCaches;
    return preparation;
}
