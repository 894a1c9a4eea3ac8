// The search lifecycle on the window: the set-up from the wizard's controls,
// the report page while the workers run, and the end of the search.
#include "app/BarreProgression.h"
#include "app/DossiersProteges.h"
#include "app/InterfaceRechercheQt.h"
#include "app/Messagerie.h"
#include "app/RadioGroup.h"
#include "app/Reglages.h"
#include "app/SelectionDossiers.h"
#include "app/TForm1.h"
#include "app/Textes.h"
#include "common/DecouperTexte.h"
#include "common/FormaterNombre.h"
#include "engine/AffichageRecherche.h"
#include "engine/CycleRecherche.h"
#include "results/ListeResultats.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeView>
#include <QTreeWidget>
#include <algorithm>

namespace {

std::string Legende(const QAbstractButton* controle) {
    return controle->text().toStdString();
}

std::string Legende(const QLabel* controle) {
    return controle->text().toStdString();
}

// A digits-only box read as a number; empty when the box is empty.
std::optional<int64_t> Nombre(const QLineEdit* zone) {
    bool valide = false;
    const qlonglong valeur = zone->text().toLongLong(&valide);
    return valide ? std::optional<int64_t>(valeur) : std::nullopt;
}

} // namespace

void TForm1::CreerRecherche() {
    m_etat = std::make_unique<EtatRecherche>();
    m_liste = std::make_unique<ListeResultats>(*m_etat);
    InterfaceRechercheQt::Destinataire destinataire;
    destinataire.AjouterAuRapport = [this](const std::string& ligne) { AjouterAuRapport(ligne); };
    destinataire.ViderResultats = [this] { m_liste->ViderResultats(); };
    destinataire.AjouterLigne = [this](int32_t fichier, int32_t groupe) {
        static_cast<void>(m_liste->AjouterLigne(fichier, groupe));
    };
    // A beat or a stage change that reaches the window after the end of the
    // search would overwrite what the end has shown.
    destinataire.ChangerEtape = [this] {
        if (m_rechercheEnCours)
            ChangerEtape();
    };
    destinataire.TrierParDefaut = [this] { m_liste->TrierParDefaut(); };
    destinataire.AfficherGroupes = [this] { m_liste->AfficherGroupes(); };
    destinataire.AfficherGroupeUniques = [this](int32_t nombre) {
        m_liste->AfficherGroupeUniques(nombre);
    };
    destinataire.ProgressionChangee = [this] {
        if (m_rechercheEnCours)
            ProgressBar1->setValue(m_etat->PositionProgression.load());
    };
    destinataire.RafraichirInterface = [this] {
        if (m_rechercheEnCours)
            RafraichirInterface();
    };
    destinataire.FinTravail = [this](Travailleur travailleur) { FinTravail(travailleur); };
    m_interface = new InterfaceRechercheQt(std::move(destinataire), this);
    m_cycle = std::make_unique<CycleRecherche>(*m_etat, *m_interface);
}

void TForm1::AjouterAuRapport(const std::string& ligne) {
    Memo1->appendPlainText(QString::fromStdString(ligne));
}

void TForm1::EcrireLigneResume(int ligne, const LigneResume& textes) {
    QTreeWidgetItem* rangee = ListView2->topLevelItem(ligne);
    rangee->setText(1, QString::fromStdString(textes.Nombre));
    rangee->setText(2, QString::fromStdString(textes.TailleTotale));
}

void TForm1::EcrireResume(const Resume& resume) {
    for (int ligne = 0; ligne < 3; ++ligne)
        if (resume[ligne])
            EcrireLigneResume(ligne, *resume[ligne]);
}

void TForm1::PreparerRecherche(int mode) {
    EtatRecherche& etat = *m_etat;
    etat.Etape = 0;
    if (mode == 1 && ShellLink1->EstVide()) {
        AfficherMessage(this, Texte(9));
        if (EnregistrementDemande)
            close();
        return;
    }
    etat.Arret = ARRET_AUCUN;
    etat.NbErreurs = 0;
    Memo1->clear();
    ListView2->setVisible(mode == 1);
    if (mode == 1)
        for (int ligne = 0; ligne < 3; ++ligne)
            EcrireLigneResume(ligne, LigneResumeZero());
    Button6->setText(Texte(10));
    Label25->clear();
    ProgressBar1->DefinirMarquee(true);
    ProgressBar1->setEnabled(true);
    ProgressBar1->setVisible(true);
    AfficherVue(Panel1);
    if (mode == 1)
        DefinirCriteres();
    repaint();
    AjouterAuRapport("");
    SuspendreListe();
    etat.EnregistrementDemande = EnregistrementDemande;
    etat.JournalDemande = JournalDemande;
    etat.FichierEnregistrement = FichierEnregistrement;
    if (mode == 1) {
        m_rechercheEnCours = true;
        m_cycle->Demarrer();
    }
    Nouvellerecherche1->setEnabled(false);
    Rsultats1->setEnabled(false);
    Rapport1->setEnabled(true);
    Reglages options(FichierOptions());
    options.EcrireTexte("Analyse", "Ko compare", Edit3->text().toStdString());
    SignalerEchecEcriture(options);
}

// The wizard's choices become the criteria and filters of the search, each
// one described in the head of the report.
void TForm1::DefinirCriteres() {
    EtatRecherche& etat = *m_etat;
    AjouterAuRapport(Message(30));
    const bool doublons = RadioGroup1->ItemIndex() == 0;
    etat.ModeDoublons = doublons;
    AjouterAuRapport(Message(doublons ? 32 : 36));
    const std::string joint = Message(doublons ? 31 : 37);

    etat.MemeTaille = etat.MemeContenu = etat.LimiterComparaison = false;
    etat.MemeNom = etat.MemeExtension = etat.MemeDate = false;
    switch (RadioGroup2->ItemIndex()) {
    case 0:
        etat.MemeTaille = etat.MemeContenu = true;
        break;
    case 1:
        etat.MemeNom = true;
        break;
    default:
        etat.MemeTaille = CheckBox5->isChecked();
        etat.MemeContenu = CheckBox6->isChecked();
        etat.LimiterComparaison = CheckBox7->isChecked() && !Edit3->text().isEmpty();
        etat.MemeNom = CheckBox8->isChecked();
        etat.MemeExtension = CheckBox10->isChecked();
        etat.MemeDate = CheckBox11->isChecked();
        break;
    }

    std::vector<std::string> criteres;
    if (etat.MemeTaille && !etat.MemeContenu)
        criteres.push_back(Legende(CheckBox5));
    const std::pair<bool, const QCheckBox*> autres[] = {{etat.MemeContenu, CheckBox6},
                                                        {etat.MemeNom, CheckBox8},
                                                        {etat.MemeExtension, CheckBox10},
                                                        {etat.MemeDate, CheckBox11}};
    for (const auto& [choisi, caseCritere] : autres)
        if (choisi)
            criteres.push_back(Legende(caseCritere));
    std::string ligne = "   ";
    for (std::size_t i = 0; i < criteres.size(); ++i)
        ligne += (i == 0 ? "" : joint) + criteres[i];
    AjouterAuRapport(ligne);

    etat.BlocsMax = -1;
    if (etat.LimiterComparaison) {
        etat.BlocsMax = Nombre(Edit3).value_or(0) * 1000 / 4096 + 1;
        AjouterAuRapport("¤ " + Legende(CheckBox7) + " " + Edit3->text().toStdString() + " " +
                         Legende(Label14));
    }
    etat.TailleMin = LimiteTaille(CheckBox3, Edit2);
    etat.TailleMax = LimiteTaille(CheckBox12, Edit5);

    etat.Extensions.clear();
    if (CheckBox2->isChecked()) {
        if (Edit1->text().isEmpty()) {
            CheckBox2->setChecked(false);
        } else {
            etat.Extensions = DecouperTexte(Edit1->text().toLower().toStdString(), " ");
            AjouterAuRapport(Message(RadioButton1->isChecked() ? 34 : 35) +
                             Edit1->text().toStdString());
        }
    }
    etat.DossiersExclus.clear();
    if (CheckBox1->isChecked() && !(CheckBox2->isChecked() && !RadioButton2->isChecked()))
        ProtegerSysteme();
    if (CheckBox4->isChecked())
        AjouterAuRapport("¤ " + Legende(CheckBox4));
    etat.FiltreInclusion = RadioButton1->isChecked();
    etat.InclureCaches = CheckBox4->isChecked();
    etat.Racines = ShellLink1->Entrees();
}

// A size filter in bytes, or -1. A checked box whose field was left empty
// sets no filter.
int64_t TForm1::LimiteTaille(const QCheckBox* caseFiltre, const QLineEdit* zone) {
    const std::optional<int64_t> kilo = Nombre(zone);
    if (!caseFiltre->isChecked() || !kilo)
        return -1;
    AjouterAuRapport("¤ " + Legende(caseFiltre) + " " + zone->text().toStdString() + Message(51));
    return *kilo * 1000;
}

// File protection: executables and libraries are excluded, and the system
// folders are left out of the selection and wherever the walk meets them.
void TForm1::ProtegerSysteme() {
    EtatRecherche& etat = *m_etat;
    if (!CheckBox2->isChecked() && !RadioButton2->isChecked())
        RadioButton2->setChecked(true);
    const auto absente = [&](const char* extension) {
        return std::find(etat.Extensions.begin(), etat.Extensions.end(), extension) ==
               etat.Extensions.end();
    };
    const bool dllAbsente = absente(".dll");
    const bool exeAbsente = absente(".exe");
    if (dllAbsente)
        etat.Extensions.emplace_back(".dll");
    if (exeAbsente)
        etat.Extensions.emplace_back(".exe");
    for (const std::string& dossier : DossiersProteges)
        ShellLink1->RetirerChemin(dossier);
    etat.DossiersExclus = DossiersProteges;
    AjouterAuRapport("¤ " + Legende(CheckBox1));
}

void TForm1::ChangerEtape() {
    const ChangementEtape changement = CalculerChangerEtape(*m_etat);
    if (changement.Verification) {
        ProgressBar1->DefinirMinimum(changement.Minimum);
        ProgressBar1->DefinirMaximum(changement.Maximum);
        ProgressBar1->DefinirMarquee(false);
        ProgressBar1->setValue(changement.Position);
        if (changement.Ligne0)
            EcrireLigneResume(0, *changement.Ligne0);
    }
    if (changement.ListageOuArret) {
        Label25->clear();
        if (changement.BarreListage) {
            ProgressBar1->DefinirMinimum(0);
            ProgressBar1->DefinirMaximum(changement.Maximum);
            ProgressBar1->DefinirMarquee(false);
            ProgressBar1->setValue(0);
        } else {
            ProgressBar1->DefinirMarquee(true);
            Button6->setEnabled(false);
        }
    }
    repaint();
}

void TForm1::RafraichirInterface() {
    const Rafraichissement affichage = CalculerRafraichissement(*m_etat);
    EcrireResume(affichage.Lignes);
    if (affichage.Position)
        ProgressBar1->setValue(*affichage.Position);
    if (affichage.Label25)
        Label25->setText(QString::fromStdString(*affichage.Label25));
}

void TForm1::FinTravail(Travailleur travailleur) {
    switch (travailleur) {
    case Travailleur::Recherche:
        FinRecherche();
        break;
    case Travailleur::Analyse:
        for (const std::string& ligne : m_cycle->FinAnalyse())
            AjouterAuRapport(ligne);
        break;
    case Travailleur::MAJInterface:
        m_cycle->FinMAJInterface();
        break;
    }
}

void TForm1::FinRecherche() {
    const FinDeRecherche fin = m_cycle->FinRecherche();
    if (fin.Ignoree || fin.Relancee)
        return;
    m_rechercheEnCours = false;
    EtatRecherche& etat = *m_etat;
    EcrireResume(MajResume(etat));
    if (fin.AvecResultats) {
        Button6->setText(Rsultats1->text());
        Rsultats1->setEnabled(true);
        Button7->setEnabled(true);
        Label25->setText(etat.ModeDoublons ? Texte(54) + QString::fromStdString(FormaterNombre(
                                                             etat.NombreGroupes(), "### ### ###"))
                                           : QString());
    } else {
        Label25->setText(Texte(55));
        Button6->setText(Nouvellerecherche1->text());
        Rsultats1->setEnabled(false);
        Button7->setEnabled(false);
    }
    ProgressBar1->setVisible(false);
    repaint();
    ReprendreListe();
    Nouvellerecherche1->setEnabled(true);
    ProgressBar1->setEnabled(false);
    ProgressBar1->DefinirMarquee(false);
    ProgressBar1->DefinirMinimum(0);
    ProgressBar1->DefinirMaximum(0);
    ProgressBar1->setValue(0);
    for (const std::string& ligne : fin.LignesRapport)
        AjouterAuRapport(ligne);
    if (fin.BoiteErreurs)
        AfficherMessage(this, QString::number(etat.NbErreurs.load()) + Texte(14));
    Button6->setEnabled(true);
    repaint();
    if (JournalDemande)
        EnregistrerJournal();
    if (EnregistrementDemande)
        EnregistrerResultatAutomatique();
}

void TForm1::Button6Click() {
    if (Button6->text() == Texte(10)) {
        Button6->setEnabled(false);
        Button6->setText(Texte(17));
        m_cycle->Annuler();
    } else if (Button6->text() == Nouvellerecherche1->text()) {
        AfficherVue(Panel2);
    } else {
        AfficherVue(Panel3);
        Actions1->menuAction()->setVisible(true);
    }
}

void TForm1::ArreterRecherche() {
    m_cycle->Fermer();
}

// The list view does no work per row while a search fills the list.
void TForm1::SuspendreListe() {
    ListView1->setUpdatesEnabled(false);
}

void TForm1::ReprendreListe() {
    ListView1->setUpdatesEnabled(true);
}
