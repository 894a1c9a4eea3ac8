/*
 * Runs an import on its own thread. Demarrer resets the shared EtatRecherche and starts Executer,
 * which reads the CSV or INI list into RemplissageImport, sets stage 2 only when reading completed
 * with no stop, and ends every run with SortieImportation::FinImportation. The window then calls
 * FinImportation, which joins the thread and turns the stop code and stage into the status text,
 * the group or uniques headers and the report lines. Annuler and Fermer act only through the stop
 * code in EtatRecherche, which the readers are given.
 */
#include "results/Importation.h"

#include "common/DateHeure.h"
#include "common/FormaterNombre.h"
#include "common/FormaterTaille.h"
#include "common/Messages.h"
#include "engine/EtatRecherche.h"
#include "results/LectureListe.h"
#include "results/ListeResultats.h"
#include "results/RemplissageImport.h"
#include "results/SortieImportation.h"

Importation::Importation(EtatRecherche& etat, ListeResultats& liste, SortieImportation& sortie)
    : m_etat(etat), m_liste(liste), m_sortie(sortie) {}

Importation::~Importation() {
    if (m_fil.joinable())
        Fermer();
}

void Importation::Demarrer(const std::string& fichier, FormatImport format) {
    // A previous worker is joined before m_fil is assigned again, since assigning to a joinable
    // std::thread terminates the program.
    Rejoindre();
    m_etat.Arret = ARRET_AUCUN;
    m_etat.NbErreurs = 0;
    m_etat.Etape = 0;
    m_etat.ModeDoublons = true;
    m_etat.RemettreAZero();
    // An imported list has no searched folders.
    m_etat.DossiersRecherches.clear();
    m_fil = std::thread(&Importation::Executer, this, fichier, format);
}

void Importation::Executer(const std::string& fichier, FormatImport format) {
    try {
        m_sortie.ViderResultats();
        m_sortie.AjouterAuRapport(Horodatage() + Message(325));
        m_etat.Etape = 1;
        RemplissageImport remplissage(m_etat, m_sortie);
        const IssueLecture issue = format == FormatImport::Csv
                                       ? LireListeCsv(fichier, remplissage, m_etat.Arret)
                                       : LireListeIni(fichier, remplissage, m_etat.Arret);
        // An unreadable CSV list ends the run before its end, which the end
        // handler reports as an internal error; an unreadable INI list reads
        // as a list without sections.
        const bool lue = issue == IssueLecture::Terminee ||
                         (issue == IssueLecture::Illisible && format == FormatImport::Ini);
        // Stage 2 is what FinImportation checks: a cancel or close during reading leaves stage 1
        // and skips LectureTerminee.
        if (lue && m_etat.Arret.load() == ARRET_AUCUN) {
            m_sortie.LectureTerminee();
            m_etat.Etape = 2;
        }
    } catch (...) {
        // A failure ends the run early: the end handler reports it.
    }
    // This call sits outside the try, so the end handler is signalled even after an exception.
    m_sortie.FinImportation();
}

FinDImportation Importation::FinImportation() {
    Rejoindre();
    FinDImportation fin;
    if (m_etat.Arret.load() == ARRET_FERMETURE) {
        fin.Ignoree = true;
        return fin;
    }
    const int32_t etape = m_etat.Etape.load();
    // A stage below 2 with no stop recorded means reading failed or threw. The line ends in "B"
    // and the stage, for example "B1" for a failure while reading, and the stop code becomes an
    // internal error so the bug report further down is sent.
    if (etape < 2 && m_etat.Arret.load() == ARRET_AUCUN) {
        m_etat.NbErreurs.fetch_add(1);
        fin.LignesRapport.push_back(Horodatage() + Message(12) + Message(11) + "B" +
                                    std::to_string(etape));
        m_etat.Arret = ARRET_ERREUR_INTERNE;
    }
    const int32_t lignes = m_liste.NombreLignes();
    fin.AvecResultats = lignes > 0;
    if (!fin.AvecResultats) {
        fin.Label25 = Message(55);
    } else if (m_etat.ModeDoublons) {
        m_liste.AfficherGroupes();
        fin.Label25 = Message(54) + FormaterNombre(m_etat.NombreGroupes(), "### ### ###");
    } else {
        fin.Label25 = std::to_string(lignes) + Message(324) + FormaterTaille(m_etat.TotalUniques);
        m_liste.AfficherGroupeUniques(lignes);
    }

    const int32_t erreurs = m_etat.NbErreurs.load();
    if (m_etat.Arret.load() == ARRET_UTILISATEUR) {
        fin.LignesRapport.push_back(Horodatage() + Message(24));
    } else {
        fin.LignesRapport.push_back(
            Horodatage() + (erreurs > 0 ? Message(13) + std::to_string(erreurs) : Message(328)));
        fin.LignesRapport.emplace_back();
        fin.LignesRapport.push_back(Message(329) + std::to_string(lignes));
    }
    if (m_etat.Arret.load() == ARRET_ERREUR_INTERNE && etape < 2 && EnvoyerRapportBug)
        EnvoyerRapportBug(etape);
    return fin;
}

void Importation::Annuler() {
    m_etat.Arret = ARRET_UTILISATEUR;
}

void Importation::Fermer() {
    m_etat.Arret = ARRET_FERMETURE;
    Rejoindre();
}

void Importation::Rejoindre() {
    if (m_fil.joinable())
        m_fil.join();
}
