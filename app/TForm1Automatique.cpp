// The automatic run, the report file, the list export and the About box.
#include "app/Controles.h"
#include "app/FichiersRemplaces.h"
#include "app/Messagerie.h"
#include "app/SessionRecherche.h"
#include "app/SuiviChargement.h"
#include "app/TForm1.h"
#include "app/TForm2.h"
#include "app/VueAccueil.h"
#include "common/FichierIni.h"
#include "common/Messages.h"
#include "results/ExportListe.h"
#include "results/ListeResultats.h"

#include <QFileDialog>
#include <QPushButton>

namespace {

// `ResultatEcriture` tests true on success, and then nothing is shown. Otherwise the message names
// the file and the error text.
void SignalerEchecEcriture(QWidget* fenetre, const ResultatEcriture& resultat) {
    if (!resultat)
        AfficherMessage(fenetre, QStringLiteral("Unable to write to %1\n%2")
                                     .arg(QString::fromStdString(resultat.Fichier),
                                          QString::fromStdString(resultat.Erreur)));
}

// Where the About box points until Option.ini [Internet] says otherwise.
const std::string kSiteParDefaut = "https://pairfind.example.org";
const std::string kContactParDefaut = "contact@pairfind.example.org";

} // namespace

void TForm1::DemarrerRechercheAutomatique() {
    // The welcome view's button handler runs first, then the set-up in search mode.
    Accueil().Button8Click();
    PreparerRecherche(1);
}

void TForm1::EnregistrerResultatAutomatique() {
    // Message 312 is the export text of the progress window. The window closes whatever the
    // result, which starts the close sequence.
    SuiviChargement suivi(this, 312);
    SignalerEchecEcriture(this, m_session->EnregistrerListe(FichierEnregistrement, suivi));
    close();
}

bool TForm1::ExporterVers(FormatListe format, const std::string& fichier) {
    SuiviChargement suivi(this, 312);
    const ListeResultats& liste = m_session->Liste();
    const ResultatEcriture resultat = ExporterDansLeFormat(liste, format, fichier, suivi);
    SignalerEchecEcriture(this, resultat);
    // Only `Reussi` is returned; the failure has already been shown to the user.
    return resultat.Reussi;
}

void TForm1::Exporterlaliste1Click() {
    // An empty list opens no dialog.
    if (m_session->Liste().NombreLignes() == 0)
        return;
    QFileDialog dialogue(this, QString::fromStdString(TexteFenetre("SaveDialog1")));
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setFileMode(QFileDialog::AnyFile);
    const QStringList filtres =
        FiltresDialogue(QString::fromStdString(TexteFenetre("SaveDialog1.Filtre")));
    dialogue.setNameFilters(filtres);
    dialogue.setDefaultSuffix(QStringLiteral("csv"));
    dialogue.selectFile(QString::fromStdString(TexteFenetre("SaveDialog1.NomFichier")));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty())
        return;
    // `indexOf` is zero-based and gives −1 when no filter matches. Example: the third filter gives
    // 3, no match gives 0, which is clamped to format 1, and any index past the third is clamped
    // to 3.
    const int entree = static_cast<int>(filtres.indexOf(dialogue.selectedNameFilter())) + 1;
    ExporterVers(static_cast<FormatListe>(std::clamp(entree, 1, 3)),
                 dialogue.selectedFiles().front().toStdString());
}

// The summary block, then the whole report, to FichierJournal.
void TForm1::EnregistrerJournal() {
    // The report file's name is derived from the save file given on the command line.
    SignalerEchecEcriture(this,
                          m_session->EnregistrerJournal(FichierJournal(FichierEnregistrement)));
}

void TForm1::Apropos1Click() {
    const FichierIni options(FichierOptions());
    // Site and Contact are read from the [Internet] section of Option.ini, with the constants
    // above as fallbacks.
    TForm2 apropos(
        this, QString::fromStdString(options.LireTexte("Internet", "Site", kSiteParDefaut)),
        QString::fromStdString(options.LireTexte("Internet", "Contact", kContactParDefaut)));
    apropos.exec();
}
