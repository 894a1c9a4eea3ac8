/*
 * Carries out the user's commands on rows of a ListeResultats: deleting a row's file once it is
 * confirmed unchanged, removing rows or whole groups, and setting a group's checkmarks. Each
 * function first checks that the row is still listed. If it is not, the function does nothing, or
 * reports Echec for a deletion.
 */
#include "results/ActionsListe.h"

#include "engine/EtatRecherche.h"
#include "platform/ConstatFichier.h"
#include "platform/Corbeille.h"
#include "platform/Existence.h"
#include "platform/SuppressionFichier.h"
#include "results/ListeResultats.h"

#include <vector>

IssueSuppression SupprimerFichierDeLigne(ListeResultats& liste, IdLigne ligne, bool corbeille) {
    if (!liste.EstListee(ligne))
        return IssueSuppression::Echec;
    const std::string chemin = liste.CheminComplet(ligne);
    // The file on disk is compared with the size and DOS date recorded for the row at search time.
    const ConstatFichier constat =
        ConstaterFichier(chemin, liste.Taille(ligne), liste.DateDos(ligne));
    // A file changed since the search is left alone and the row stays.
    if (constat == ConstatFichier::Modifie)
        return IssueSuppression::Echec;
    if (constat == ConstatFichier::Inchange) {
        // The outcome is judged by what is left on disk, below.
        (void)(corbeille ? EnvoyerALaCorbeille(chemin) : SupprimerFichier(chemin));
    }
    // When the file was already absent, no deletion is tried. In every case only what remains on
    // disk decides, so a refused deletion stays Echec.
    if (FichierExiste(chemin))
        return IssueSuppression::Echec;
    RetirerLigneSupprimee(liste, ligne);
    return IssueSuppression::Supprime;
}

void RetirerLigneSupprimee(ListeResultats& liste, IdLigne ligne) {
    if (!liste.EstListee(ligne))
        return;
    const int32_t groupe = liste.Ligne(ligne).Groupe;
    // In a duplicates list, a group of two keeps no duplicate once one file goes, so the whole
    // group is removed. A group of three loses only this row.
    if (liste.Etat().ModeDoublons && liste.LignesDuGroupe(groupe).size() <= 2)
        liste.RetirerGroupe(groupe);
    else
        liste.RetirerLigne(ligne);
}

void CocherGroupe(ListeResultats& liste, IdLigne gardee) {
    if (!liste.EstListee(gardee))
        return;
    const auto lignes = liste.LignesDuGroupe(liste.Ligne(gardee).Groupe);
    // The loop walks a copy of the group's rows, so the list changing under DefinirCoche does not
    // disturb it.
    for (IdLigne ligne : std::vector<IdLigne>(lignes.begin(), lignes.end()))
        liste.DefinirCoche(ligne, ligne != gardee);
}

void DecocherGroupe(ListeResultats& liste, IdLigne ligne) {
    if (!liste.EstListee(ligne))
        return;
    const auto lignes = liste.LignesDuGroupe(liste.Ligne(ligne).Groupe);
    for (IdLigne membre : std::vector<IdLigne>(lignes.begin(), lignes.end()))
        liste.DefinirCoche(membre, false);
}

void RetirerGroupeDeLigne(ListeResultats& liste, IdLigne ligne) {
    if (liste.EstListee(ligne))
        liste.RetirerGroupe(liste.Ligne(ligne).Groupe);
}

void RetirerLignesCochees(ListeResultats& liste) {
    std::vector<IdLigne> cochees;
    // Checked rows are gathered first and removed in one call after the walk, not while
    // PourChaqueLigne runs.
    liste.PourChaqueLigne([&](IdLigne ligne) {
        if (liste.Ligne(ligne).Coche)
            cochees.push_back(ligne);
    });
    if (!cochees.empty())
        liste.RetirerLignes(cochees);
}
