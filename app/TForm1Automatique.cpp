// The automatic run, the report file, the list export and the About box.
#include "app/Messagerie.h"
#include "app/Reglages.h"
#include "app/TForm1.h"
#include "app/TForm2.h"
#include "app/TForm5.h"
#include "app/Textes.h"
#include "results/ExportListe.h"
#include "results/FichierSortie.h"
#include "results/ListeResultats.h"
#include "results/SuiviProgression.h"

#include <QAction>
#include <QFileDialog>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTreeWidget>

namespace {

// The export's progress, shown in the shared progress window.
class SuiviChargement : public SuiviProgression {
  public:
    explicit SuiviChargement(QWidget* proprietaire) : m_proprietaire(proprietaire) {}

    void Commencer(int maximum) override {
        TForm5::Commencer(m_proprietaire, 312).DefinirMaximum(maximum);
    }
    void Avancer(int) override { Form5->Avancer(); }
    void Terminer() override { Form5->Terminer(); }

  private:
    QWidget* m_proprietaire;
};

// "desc|*.ext|desc|*.ext" as the file dialog's filters "desc (*.ext)".
QStringList FiltresDialogue(const QString& filtre) {
    const QStringList morceaux = filtre.split(QLatin1Char('|'));
    QStringList filtres;
    for (int i = 0; i + 1 < morceaux.size(); i += 2)
        filtres << morceaux[i] + QStringLiteral(" (") + morceaux[i + 1] + QLatin1Char(')');
    return filtres;
}

// Where the About box points until Option.ini [Internet] says otherwise.
const std::string kSiteParDefaut = "https://pairfind.example.org";
const std::string kContactParDefaut = "contact@pairfind.example.org";

} // namespace

void TForm1::DemarrerRechercheAutomatique() {
    Button8Click();
    Button1Click();
}

void TForm1::EnregistrerResultatAutomatique() {
    if (m_liste->NombreLignes() > 0)
        if (const std::optional<FormatListe> format = FormatSelonExtension(FichierEnregistrement))
            ExporterVers(*format, FichierEnregistrement);
    close();
}

bool TForm1::ExporterVers(FormatListe format, const std::string& fichier) {
    SuiviChargement suivi(this);
    const ResultatEcriture resultat =
        format == FormatListe::Ini
            ? ExporterListeIni(*m_liste, fichier, suivi)
            : ExporterListe(*m_liste, static_cast<int>(format), fichier, HorodatageExport(), suivi);
    if (!resultat)
        AfficherMessage(this, QStringLiteral("Unable to write to %1\n%2")
                                  .arg(QString::fromStdString(resultat.Fichier),
                                       QString::fromStdString(resultat.Erreur)));
    return resultat.Reussi;
}

void TForm1::Exporterlaliste1Click() {
    if (m_liste->NombreLignes() == 0)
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
    const int entree = static_cast<int>(filtres.indexOf(dialogue.selectedNameFilter())) + 1;
    ExporterVers(static_cast<FormatListe>(std::clamp(entree, 1, 3)),
                 dialogue.selectedFiles().front().toStdString());
}

// The summary block, then the whole report, to the result file's name
// followed by ".log.txt" ("report.log.txt" in the working folder without one).
void TForm1::EnregistrerJournal() {
    AjouterAuRapport("");
    AjouterAuRapport(Message(53));
    for (int ligne = 0; ligne < ListView2->topLevelItemCount(); ++ligne) {
        const QTreeWidgetItem* rangee = ListView2->topLevelItem(ligne);
        AjouterAuRapport(" ¤ " + rangee->text(0).toStdString() + " : " +
                         rangee->text(1).toStdString() + " (" + rangee->text(2).toStdString() +
                         ")");
    }
    if (FichierEnregistrement.empty())
        FichierEnregistrement = "report";
    FichierSortie fichier(FichierEnregistrement + ".log.txt");
    for (QTextBlock bloc = Memo1->document()->firstBlock(); bloc.isValid(); bloc = bloc.next())
        fichier.EcrireLigne(bloc.text().toStdString());
    const ResultatEcriture resultat = fichier.Fermer();
    if (!resultat)
        AfficherMessage(this, QStringLiteral("Unable to write to %1\n%2")
                                  .arg(QString::fromStdString(resultat.Fichier),
                                       QString::fromStdString(resultat.Erreur)));
}

void TForm1::Apropos1Click() {
    const FichierIni options(FichierOptions());
    TForm2 apropos(
        this, QString::fromStdString(options.LireTexte("Internet", "Site", kSiteParDefaut)),
        QString::fromStdString(options.LireTexte("Internet", "Contact", kContactParDefaut)));
    apropos.exec();
}
