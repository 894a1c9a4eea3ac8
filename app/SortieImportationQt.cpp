/*
 * Carries the import worker's calls onto the GUI thread. Report lines, the clearing of the
 * results, row additions and progress go straight to the relay `m_file`. The start of reading, the
 * end of reading and the end of the import are posted as queued calls to `m_contexte`'s thread,
 * where the matching `Destinataire` handler runs. Each posted lambda captures `this`, so the
 * object must outlive every call it has posted.
 */
#include "app/SortieImportationQt.h"

#include "app/RelaisRecherche.h"

#include <QMetaObject>

SortieImportationQt::SortieImportationQt(RelaisRecherche& file, QObject& contexte,
                                         Destinataire destinataire)
    : m_file(file), m_contexte(contexte), m_destinataire(std::move(destinataire)) {}

void SortieImportationQt::AjouterAuRapport(const std::string& ligne) {
    m_file.AjouterAuRapport(ligne);
}

void SortieImportationQt::ViderResultats() {
    m_file.ViderResultats();
}

IdLigne SortieImportationQt::AjouterLigne(int32_t fichier, int32_t groupe) {
    return m_file.AjouterLigne(fichier, groupe);
}

void SortieImportationQt::DebutLecture(int32_t maximum) {
    QMetaObject::invokeMethod(
        &m_contexte, [this, maximum] { m_destinataire.DebutLecture(maximum); },
        Qt::QueuedConnection);
}

void SortieImportationQt::ProgressionChangee() {
    m_file.ProgressionChangee();
}

void SortieImportationQt::LectureTerminee() {
    QMetaObject::invokeMethod(
        &m_contexte, [this] { m_destinataire.LectureTerminee(); }, Qt::QueuedConnection);
    // The default sort is handed to the relay after the end-of-reading post has been queued.
    m_file.TrierParDefaut();
}

void SortieImportationQt::FinImportation() {
    QMetaObject::invokeMethod(
        &m_contexte,
        [this] {
            // The relay is emptied before the end handler runs, so that the handler sees every row
            // the worker added.
            m_file.Vider();
            m_destinataire.FinImportation();
        },
        Qt::QueuedConnection);
}
