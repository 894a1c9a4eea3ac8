/*
 * Runs the verifying and listing end of the scanning and verifying worker on the shared
 * EtatRecherche. Verifier enters stage 2 once. Without the content criterion it then records each
 * pair of Doublons in creation order as identical; with it, it waits for pairing to leave stage 2,
 * then has EtablirPlan decide the pairs and records their outcomes. Unless the stop is
 * ARRET_FERMETURE it then enters stage 4 and lists, and TerminerRecherche marks the end.
 * IndexVerification and PositionProgression are stored after each unit, which is reported through
 * UniteFaite, so a relaunched run resumes where the last one stopped.
 */
#include "engine/Verifier.h"

#include "common/Messages.h"
#include "common/SurUneLigne.h"
#include "engine/Planification.h"

namespace {

// Counts the first file of Fichiers as one unique, so at least one file must have been kept.
// MoitieBlocs halves BlocsMax with integer division: a BlocsMax of 5 gives 2.
void EntrerEnVerification(const ContexteTravail& contexte) {
    EtatRecherche& etat = contexte.Etat;
    contexte.ChangerEtape(2);
    etat.ModeAffichage.store(2);
    contexte.Suivi.ChangerEtape();
    etat.NbUniques.fetch_add(1);
    etat.TotalUniques.fetch_add(etat.Fichiers[0].Taille);
    contexte.RapportHorodate(Message(321));
    if (etat.MemeContenu) {
        etat.MoitieBlocs.store(etat.BlocsMax / 2);
    }
}

// Moves one file from the unique counts to the duplicate counts with its size: a 100-byte file
// takes 100 from TotalUniques and adds 100 to TailleDupliques.
void PasserDeUniqueADuplique(EtatRecherche& etat, const CFichier& fichier) {
    etat.NbUniques.fetch_sub(1);
    etat.NbDupliques.fetch_add(1);
    etat.TotalUniques.fetch_sub(fichier.Taille);
    etat.TailleDupliques.fetch_add(fichier.Taille);
}

// In duplicates mode, the first file of a pair opens a group on its first match, with its own row,
// and each second file adds a row and its size to that group. In uniques mode, Groupe only marks
// the first file with 1. Either way the second file becomes HORS_JEU and is counted as a
// duplicate.
void EnregistrerDuplique(const ContexteTravail& contexte, int32_t premier, int32_t second) {
    EtatRecherche& etat = contexte.Etat;
    CFichier& f = etat.Fichiers[premier];
    CFichier& s = etat.Fichiers[second];
    if (etat.ModeDoublons) {
        int32_t groupe = f.Groupe.load();
        if (groupe == AUCUN_GROUPE) {
            // The new group's number is the group count before it is appended, so it equals its
            // index in Groupes.
            groupe = etat.NombreGroupes();
            CGroupe nouveau(f.Taille);
            f.Groupe.store(groupe);
            nouveau.Lignes.push_back(contexte.Lignes.AjouterLigne(premier, groupe));
            etat.Groupes.Ajouter(std::move(nouveau));
            PasserDeUniqueADuplique(etat, f);
        }
        // The reference stays valid as later groups are appended, because TableauParBlocs never
        // moves its elements.
        CGroupe& g = etat.Groupes[groupe];
        g.Lignes.push_back(contexte.Lignes.AjouterLigne(second, groupe));
        g.Taille += s.Taille;
    } else if (f.Groupe.load() == AUCUN_GROUPE) {
        f.Groupe.store(1);
        PasserDeUniqueADuplique(etat, f);
    }
    s.Groupe.store(HORS_JEU);
    etat.TailleDupliques.fetch_add(s.Taille);
    etat.NbDupliques.fetch_add(1);
}

// The report line and the error of a file that cannot be opened, once.
void SignalerIllisible(const ContexteTravail& contexte, int32_t fichier) {
    EtatRecherche& etat = contexte.Etat;
    CFichier& f = etat.Fichiers[fichier];
    // HORS_JEU also means the file was already reported, so a file that fails in several pairs
    // gives one report line and one error.
    if (f.Groupe.load() == HORS_JEU) {
        return;
    }
    contexte.Rapport(Message(302) + SurUneLigne(etat.CheminDe(f).Complet()));
    f.Groupe.store(HORS_JEU);
    etat.NbErreurs.fetch_add(1);
}

// Without the content criterion every pair is identical; it is recorded as
// soon as pairing has made it.
void VerifierSansContenu(const ContexteTravail& contexte) {
    EtatRecherche& etat = contexte.Etat;
    while (!contexte.Arrete()) {
        const int32_t k = etat.IndexVerification.load();
        if (k >= static_cast<int32_t>(etat.Doublons.Taille())) {
            if (etat.Etape.load() != 2) {
                // Pairing had ended before this look at the count of pairs.
                if (k >= static_cast<int32_t>(etat.Doublons.Taille())) {
                    break;
                }
                // A pair was appended between the two reads of the count, so the loop goes back to
                // record it.
                continue;
            }
            // Still pairing and nothing to record: waits until the stage leaves 2, then the loop
            // checks the stop and the count again.
            contexte.Patienter([&] { return etat.Etape.load() != 2; });
            continue;
        }
        CDoublon& paire = etat.Doublons[k];
        // State 1 marks the pair as identical, the same value that a planned verification uses for
        // a match.
        paire.Etat.store(1);
        EnregistrerDuplique(contexte, paire.Premier, paire.Second);
        etat.IndexVerification.store(k + 1);
        contexte.UniteFaite(Travailleur::Recherche);
    }
}

// The verifications the plan has appended to Doublons and not recorded yet.
void EnregistrerVerifications(const ContexteTravail& contexte) {
    EtatRecherche& etat = contexte.Etat;
    const PlanVerification& plan = contexte.Travail.Plan;
    // Aligns the index with the plan, so that index k reads Verifications[k - Debut]: with Debut
    // 40, pair 40 reads Verifications[0].
    if (etat.IndexVerification.load() < plan.Debut) {
        etat.IndexVerification.store(plan.Debut);
    }
    while (!contexte.Arrete()) {
        const int32_t k = etat.IndexVerification.load();
        if (k >= static_cast<int32_t>(etat.Doublons.Taille())) {
            break;
        }
        const VerificationPrevue& prevue = plan.Verifications[k - plan.Debut];
        CDoublon& paire = etat.Doublons[k];
        paire.Etat.store(prevue.Issue);
        if (prevue.Issue == 1) {
            EnregistrerDuplique(contexte, paire.Premier, paire.Second);
        } else {
            // An issue of 0 reports the first file; any issue other than 0 or 1 reports the
            // second.
            SignalerIllisible(contexte, prevue.Issue == 0 ? paire.Premier : paire.Second);
        }
        etat.IndexVerification.store(k + 1);
        contexte.UniteFaite(Travailleur::Recherche);
    }
}

void VerifierContenus(const ContexteTravail& contexte) {
    EtatRecherche& etat = contexte.Etat;
    // Content is compared only once pairing has left stage 2.
    while (!contexte.Arrete() && etat.Etape.load() == 2) {
        contexte.Patienter([&] { return etat.Etape.load() != 2; });
    }
    if (contexte.Arrete()) {
        return;
    }
    const std::function<void()> enregistrer = [&] { EnregistrerVerifications(contexte); };
    // The recorder goes to EtablirPlan and, when that returns true, runs once more here. It
    // resumes from IndexVerification, so no pair is recorded twice.
    if (EtablirPlan(contexte, enregistrer)) {
        enregistrer();
    }
}

void ListerUniques(const ContexteTravail& contexte) {
    EtatRecherche& etat = contexte.Etat;
    // A file still at AUCUN_GROUPE was never matched and never reported unreadable, so it gets a
    // row in group 0.
    contexte.Lignes.AfficherGroupeUniques(etat.NbUniques.load());
    while (!contexte.Arrete()) {
        const int32_t position = etat.PositionProgression.load();
        if (position >= etat.NbFichiers.load()) {
            break;
        }
        if (etat.Fichiers[position].Groupe.load() == AUCUN_GROUPE) {
            (void)contexte.Lignes.AjouterLigne(position, 0);
        }
        etat.PositionProgression.store(position + 1);
        contexte.Suivi.ProgressionChangee();
        contexte.UniteFaite(Travailleur::Recherche);
    }
}

void Lister(const ContexteTravail& contexte) {
    EtatRecherche& etat = contexte.Etat;
    // A relaunched worker already at stage 4 keeps its PositionProgression, so the uniques listing
    // resumes instead of starting again at 0.
    if (etat.Etape.load() != 4) {
        contexte.ChangerEtape(4);
        etat.PositionProgression.store(0);
        contexte.Suivi.ChangerEtape();
    }
    if (etat.ModeDoublons) {
        contexte.Lignes.TrierParDefaut();
        // When saving is requested, the rows are sorted but the groups are not shown.
        if (!etat.EnregistrementDemande) {
            contexte.Lignes.AfficherGroupes();
        }
    } else if (!contexte.Arrete()) {
        ListerUniques(contexte);
    }
}

} // namespace

void Verifier(const ContexteTravail& contexte) {
    EtatRecherche& etat = contexte.Etat;
    if (etat.Etape.load() < 2) {
        EntrerEnVerification(contexte);
    }
    if (etat.Etape.load() < 4) {
        if (etat.MemeContenu) {
            VerifierContenus(contexte);
        } else {
            VerifierSansContenu(contexte);
        }
    }
    // A stop for closing skips the listing, but TerminerRecherche still runs.
    if (etat.Arret.load() != ARRET_FERMETURE) {
        Lister(contexte);
    }
    TerminerRecherche(contexte);
}

void TerminerRecherche(const ContexteTravail& contexte) {
    EtatRecherche& etat = contexte.Etat;
    // Stage 5 is set only when there was no stop; RechercheTerminee is set in both cases.
    if (!contexte.Arrete()) {
        contexte.ChangerEtape(5);
    }
    etat.RechercheTerminee.store(true);
}
