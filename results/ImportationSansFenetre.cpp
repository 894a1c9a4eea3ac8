/*
 * Stands in for the window. It takes the worker's SortieImportation calls under one mutex, applies
 * them to the results list and keeps the report lines. Executer blocks on a condition variable
 * until FinImportation sets m_fini, then runs the end handler on the caller's thread.
 */
#include "results/ImportationSansFenetre.h"

#include "engine/EtatRecherche.h"
#include "results/ListeResultats.h"

ImportationSansFenetre::ImportationSansFenetre(EtatRecherche& etat, ListeResultats& liste)
    : m_etat(etat), m_liste(liste), m_importation(etat, liste, *this) {}

FinDImportation ImportationSansFenetre::Executer(const std::string& fichier, FormatImport format) {
    m_rapport.clear();
    // Reset before Demarrer starts the worker, while no worker is running to touch these fields.
    m_fini = false;
    m_annulable = true;
    m_maximum = 0;
    m_liste.ViderResultats();
    m_importation.Demarrer(fichier, format);
    {
        std::unique_lock verrou(m_verrou);
        // The predicate covers a spurious wake-up or a notify that came before the wait, because
        // m_fini is set under the same mutex.
        m_signal.wait(verrou, [this] { return m_fini; });
    }
    FinDImportation fin = m_importation.FinImportation();
    m_rapport.insert(m_rapport.end(), fin.LignesRapport.begin(), fin.LignesRapport.end());
    return fin;
}

void ImportationSansFenetre::AjouterAuRapport(const std::string& ligne) {
    std::lock_guard verrou(m_verrou);
    m_rapport.push_back(ligne);
}

void ImportationSansFenetre::ViderResultats() {
    std::lock_guard verrou(m_verrou);
    m_liste.ViderResultats();
}

IdLigne ImportationSansFenetre::AjouterLigne(int32_t fichier, int32_t groupe) {
    std::lock_guard verrou(m_verrou);
    return m_liste.AjouterLigne(fichier, groupe);
}

void ImportationSansFenetre::DebutLecture(int32_t maximum) {
    std::lock_guard verrou(m_verrou);
    m_maximum = maximum;
}

void ImportationSansFenetre::ProgressionChangee() {
    if (SurProgression)
        SurProgression(m_etat.PositionProgression.load());
}

void ImportationSansFenetre::LectureTerminee() {
    std::lock_guard verrou(m_verrou);
    m_annulable = false;
    m_liste.TrierParDefaut();
}

void ImportationSansFenetre::FinImportation() {
    {
        std::lock_guard verrou(m_verrou);
        m_fini = true;
    }
    m_signal.notify_one();
}
