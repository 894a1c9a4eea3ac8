/*
 * Runs the pairing worker. It takes the files in scan order through IndexAppariement and waits
 * while it has caught up with the scan. For each file it looks for an earlier file with the same
 * key, then records the pair or counts the file unique. When the scan stage has passed and every
 * counted file is done, it moves the search from stage 2 to 3.
 */
#include "engine/Analyse.h"

void Apparier(const ContexteTravail& contexte, int32_t fichier, int32_t debut) {
    EtatRecherche& etat = contexte.Etat;
    if (contexte.Arrete()) {
        return;
    }
    const int32_t candidat = contexte.Travail.Cles.Candidat(etat, fichier, debut);
    // With no candidate, the file counts as unique and its size is added to the unique total.
    if (candidat < 0) {
        etat.NbUniques.fetch_add(1);
        etat.TotalUniques.fetch_add(etat.Fichiers[fichier].Taille);
        return;
    }
    etat.Doublons.Ajouter(candidat, fichier);
}

void ExecuterAnalyse(const ContexteTravail& contexte) {
    EtatRecherche& etat = contexte.Etat;
    IndexCles& cles = contexte.Travail.Cles;
    while (!contexte.Arrete() &&
           (etat.NbFichiers.load() > etat.IndexAppariement.load() || etat.Etape.load() < 2)) {
        const int32_t fichier = etat.IndexAppariement.load();
        if (etat.NbFichiers.load() <= fichier) {
            // Caught up with the scan: the worker waits for more files or for stage 2, then
            // rechecks the loop condition.
            contexte.Patienter([&] { return etat.Etape.load() >= 2; });
            continue;
        }
        // The key index is filled up to this file before the candidate is looked up.
        cles.AjouterJusqua(etat, fichier);
        // A pair recorded by a run that ended before counting its file is not
        // recorded twice.
        const std::size_t paires = etat.Doublons.Taille();
        if (paires == 0 || etat.Doublons[paires - 1].Second != fichier) {
            Apparier(contexte, fichier, 0);
        }
        // The index moves only after the file is handled, so a later run resumes at the next file.
        etat.IndexAppariement.store(fichier + 1);
        contexte.UniteFaite(Travailleur::Analyse);
    }
    int32_t verification = 2;
    // The stage moves only from 2 to 3; if the stage already holds another value, nothing is
    // signalled.
    if (!contexte.Arrete() && etat.Etape.compare_exchange_strong(verification, 3)) {
        contexte.Travail.Attente.Signaler();
    }
}
