/*
 * Drives the import of a saved result list. Importer1Click gets a file through ChoisirListe, hides
 * the actions menu and hands the list to the main window's set-up in import mode. The session's
 * reading signals then drive the report page's progress bar. Its end signal updates the report
 * text, the menus, the home button, the results list and the mass-checking tree. The object is a
 * child of the main window and holds a reference to it.
 */
#include "app/ImportationListe.h"

#include "app/BarreProgression.h"
#include "app/Controles.h"
#include "app/SessionRecherche.h"
#include "app/TForm1.h"
#include "app/VueAccueil.h"
#include "app/VueRapport.h"
#include "app/VueResultats.h"
#include "checking/TForm4.h"
#include "common/Messages.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>

ImportationListe::ImportationListe(TForm1& fenetre)
    : QObject(&fenetre), ChoisirListe([this] { return OpenDialog1(); }), m_fenetre(fenetre) {
    SessionRecherche& session = fenetre.Session();
    connect(&session, &SessionRecherche::LectureCommencee, this, &ImportationListe::DebutLecture);
    connect(&session, &SessionRecherche::LectureFinie, this, &ImportationListe::LectureFinie);
    connect(&session, &SessionRecherche::ImportationTerminee, this,
            &ImportationListe::FinImportation);
}

// The format follows the filter chosen in the dialog, whatever the
// extension of the file: the first filter reads CSV, any other INI.
std::optional<ListeAImporter> ImportationListe::OpenDialog1() {
    QFileDialog dialogue(&m_fenetre, QString::fromStdString(TexteFenetre("OpenDialog1")));
    dialogue.setAcceptMode(QFileDialog::AcceptOpen);
    dialogue.setFileMode(QFileDialog::ExistingFile);
    const QStringList filtres =
        FiltresDialogue(QString::fromStdString(TexteFenetre("OpenDialog1.Filtre")));
    dialogue.setNameFilters(filtres);
    // A typed name with no suffix gets ".csv" added.
    dialogue.setDefaultSuffix(QStringLiteral("csv"));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return std::nullopt;
    // indexOf gives -1 when the chosen filter is not in the list, which also reads CSV: 0 and -1
    // read CSV, 1 or more read INI.
    const bool csv = filtres.indexOf(dialogue.selectedNameFilter()) <= 0;
    return ListeAImporter{dialogue.selectedFiles().front().toStdString(),
                          csv ? FormatImport::Csv : FormatImport::Ini};
}

// While a search or an import runs, the result store is theirs: a second
// one would empty it under their workers.
void ImportationListe::Importer1Click() {
    // Nothing is asked while the session runs, not even the file dialog.
    if (m_fenetre.Session().EnCours())
        return;
    const std::optional<ListeAImporter> liste = ChoisirListe();
    if (!liste)
        return;
    m_fenetre.Menus().Actions1->menuAction()->setVisible(false);
    m_fenetre.PreparerRecherche(0, &*liste);
}

void ImportationListe::DebutLecture(int maximum) {
    BarreProgression* barre = m_fenetre.Rapport().ProgressBar1;
    // The import knows how many items it reads, so the bar shows steps from 0 to maximum instead
    // of a marquee.
    barre->DefinirMarquee(false);
    barre->DefinirMinimum(0);
    barre->DefinirMaximum(maximum);
    barre->setValue(0);
}

void ImportationListe::LectureFinie() {
    m_fenetre.Rapport().Button6->setEnabled(false);
}

void ImportationListe::FinImportation(const FinDImportation& fin) {
    const MenusFenetre& menus = m_fenetre.Menus();
    m_fenetre.Rapport().Conclure(fin.AvecResultats, QString::fromStdString(fin.Label25),
                                 menus.Nouvellerecherche1->text(), menus.Rsultats1->text());
    // The results menu and the home button follow whether the import found anything; a new search
    // is allowed either way.
    menus.Rsultats1->setEnabled(fin.AvecResultats);
    m_fenetre.Accueil().Button7->setEnabled(fin.AvecResultats);
    m_fenetre.Resultats().ReprendreListe();
    // A list may name hidden files: the mass-checking tree shows hidden folders.
    if (fin.AvecResultats && m_fenetre.Form4())
        m_fenetre.Form4()->ActualiserArbre(true);
    menus.Nouvellerecherche1->setEnabled(true);
    // Painted at once, so the final state shows before control returns to the event loop.
    m_fenetre.repaint();
}
