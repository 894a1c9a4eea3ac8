/*
 * Turns the atomic counters of an EtatRecherche into the texts and progress settings of the report
 * page. Each summary row comes from LigneDuResume, which formats a count with a fixed grouping
 * pattern and a size with FormaterTaille. MajResume, CalculerChangerEtape and
 * CalculerRafraichissement choose which rows and which bar values to give for the current stage or
 * display mode. Each counter is loaded separately, so while a search runs the rows of one result
 * may come from slightly different moments.
 */
#include "app/AffichageRecherche.h"

#include "common/FormaterNombre.h"
#include "common/FormaterTaille.h"

namespace {

constexpr const char* MotifCompteur = "### ### ##0";

LigneResume Ligne(int64_t nombre, uint64_t taille) {
    return {FormaterNombre(nombre, MotifCompteur), FormaterTaille(taille)};
}

// The file whose content is being read, else the first file of the pair
// being recorded, else nothing.
std::string CheminAffiche(const EtatRecherche& etat) {
    const int32_t compare = etat.FichierCompare.load();
    // Both indexes are checked against the current counts before use. A negative or out-of-range
    // value falls through to the next case.
    if (compare >= 0 && compare < etat.NbFichiers.load())
        return etat.CheminDe(compare).Complet();
    const int32_t paire = etat.IndexVerification.load();
    if (paire >= 0 && static_cast<std::size_t>(paire) < etat.Doublons.Taille())
        return etat.CheminDe(etat.Doublons[paire].Premier).Complet();
    return {};
}

} // namespace

LigneResume LigneResumeZero() {
    return Ligne(0, 0);
}

std::optional<LigneResume> LigneDuResume(const EtatRecherche& etat, int ligne,
                                         std::optional<int64_t> uniquesListes) {
    switch (ligne) {
    case 0:
        return Ligne(etat.NbFichiers.load(), etat.TailleFichiers.load());
    case 1:
        return Ligne(etat.NbDupliques.load(), etat.TailleDupliques.load());
    default:
        // Any row other than 0 and 1 is treated as row 2.
        break;
    }
    if (uniquesListes)
        return Ligne(*uniquesListes, etat.TotalUniques.load());
    // While pairs are undecided this is the unique count less the undecided
    // files; at the end it is NbUniques.
    const int64_t valeur = 2 * static_cast<int64_t>(etat.NbUniques.load()) -
                           etat.NbFichiers.load() + etat.NbDupliques.load();
    // Example: 10 files, 3 duplicates and 6 uniques give 2 × 6 − 10 + 3 = 5. A zero or negative
    // result gives no entry, so row 2 keeps its texts. NbUniques is widened to int64_t before it
    // is doubled.
    if (valeur <= 0) {
        return std::nullopt;
    }
    return Ligne(valeur, etat.TotalUniques.load());
}

Resume MajResume(const EtatRecherche& etat, std::optional<int64_t> uniquesListes) {
    return {LigneDuResume(etat, 0), LigneDuResume(etat, 1), LigneDuResume(etat, 2, uniquesListes)};
}

ChangementEtape CalculerChangerEtape(const EtatRecherche& etat) {
    ChangementEtape changement;
    const int32_t etape = etat.Etape.load();
    const bool arrete = etat.Arret.load() != ARRET_AUCUN;
    // Position equals Minimum, so the bar starts empty at the lower bound NbUniques.
    if (etape == 2) {
        changement.Ligne0 = LigneDuResume(etat, 0);
        changement.Verification = true;
        changement.Minimum = etat.NbUniques.load();
        changement.Position = changement.Minimum;
        changement.Maximum = etat.NbFichiers.load();
    }
    if (etape == 4 || arrete) {
        changement.ListageOuArret = true;
        // A stop takes priority over stage 4. The listing bar is given only when nothing stopped
        // and the search is not in duplicates mode.
        changement.BarreListage = !arrete && !etat.ModeDoublons;
        if (changement.BarreListage) {
            changement.Minimum = 0;
            changement.Position = 0;
            changement.Maximum = etat.NbFichiers.load();
        }
    }
    return changement;
}

Rafraichissement CalculerRafraichissement(const EtatRecherche& etat) {
    Rafraichissement rafraichissement;
    switch (etat.ModeAffichage.load()) {
    case 1:
        rafraichissement.Lignes[0] = LigneDuResume(etat, 0);
        break;
    case 2: {
        rafraichissement.Lignes[1] = LigneDuResume(etat, 1);
        rafraichissement.Lignes[2] = LigneDuResume(etat, 2);
        // Duplicates plus uniques, measured on the stage-2 range that runs from NbUniques to
        // NbFichiers.
        rafraichissement.Position = etat.NbDupliques.load() + etat.NbUniques.load();
        rafraichissement.Label25 = CheminAffiche(etat);
        break;
    }
    default:
        break;
    }
    return rafraichissement;
}
