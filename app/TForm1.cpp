#include "app/TForm1.h"

#include "app/BarreProgression.h"
#include "app/DossiersProteges.h"
#include "app/Fond.h"
#include "app/Logo.h"
#include "app/Messagerie.h"
#include "app/ModeleArbreDossiers.h"
#include "app/ModeleResultats.h"
#include "app/RadioGroup.h"
#include "app/SelectionDossiers.h"
#include "app/Textes.h"
#include "engine/CycleRecherche.h"
#include "results/ListeResultats.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeView>

TForm1::TForm1(ParametresFenetre parametres, QWidget* parent)
    : QMainWindow(parent), m_dossierProgramme(std::move(parametres.DossierProgramme)),
      m_arguments(std::move(parametres.Arguments)), m_cacheeAuLancement(parametres.Cachee) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromStdString(TexteFenetre("TForm1")));
    setMinimumSize(600, 508);

    m_zone = new QWidget(this);
    m_zone->setObjectName(QStringLiteral("ZoneClient"));
    PeindreFond(m_zone, Qt::white);
    setCentralWidget(m_zone);
    m_zone->installEventFilter(this);

    CreerRecherche();
    CreerMenus();
    Image1 = new QLabel(m_zone);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(Logo());
    Image1->setFixedSize(450, 60);
    CreerAccueil(m_zone);
    CreerDossiers(m_zone);
    CreerRapport(m_zone);
    CreerResultats(m_zone);
    RelierRegles();
    AfficherVue(Panel10);

    ChargerOptions();
    m_visible = true;
    FichierEnregistrement.clear();
    LireLigneDeCommande();
    if (!m_visible && !EnregistrementDemande) {
        AfficherMessage(this, Texte(19));
        m_visible = true;
    }
    ChargerDossiersRetenus();
    RafraichirArbre();
    MontrerSelection();
    RemplirDossiersProteges();
    DemarrerTacheWeb();
}

TForm1::~TForm1() = default;

bool TForm1::AfficherAuLancement() const {
    return !m_cacheeAuLancement || m_visible;
}

void TForm1::RelierRegles() {
    connect(RadioGroup1, &RadioGroup::Click, this, &TForm1::RadioGroup1Click);
    connect(RadioGroup2, &RadioGroup::Click, this, &TForm1::RadioGroup2Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &TForm1::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &TForm1::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::toggled, this, &TForm1::CheckBox4Click);
    connect(CheckBox6, &QCheckBox::toggled, this, &TForm1::CheckBox6Click);
    connect(CheckBox7, &QCheckBox::toggled, this, &TForm1::CheckBox7Click);
    connect(CheckBox12, &QCheckBox::toggled, this, &TForm1::CheckBox12Click);
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool choisi) {
        if (choisi)
            RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool choisi) {
        if (choisi)
            RadioButton2Click();
    });
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(ShellTree1, &QTreeView::clicked, this, &TForm1::ShellTree1Click);
    connect(ShellLink1, &SelectionDossiers::Modifiee, ShellTree1->viewport(),
            qOverload<>(&QWidget::update));

    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Rsultats1Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Rsultats1, &QAction::triggered, this, &TForm1::Rsultats1Click);
    connect(Nouvellerecherche1, &QAction::triggered, this, &TForm1::Nouvellerecherche1Click);
    connect(Rapport1, &QAction::triggered, this, &TForm1::Rapport1Click);
    connect(Quitter1, &QAction::triggered, this, &TForm1::Quitter1Click);
    connect(SaveSelect, &QAction::triggered, this, &TForm1::SaveSelectClick);
    connect(Apropos1, &QAction::triggered, this, &TForm1::Apropos1Click);
    connect(Exporterlaliste1, &QAction::triggered, this, &TForm1::Exporterlaliste1Click);
}

// Navigation.

void TForm1::AfficherVue(QWidget* vue) {
    for (QWidget* panneau : {Panel10, Panel2, Panel1, Panel3})
        panneau->setVisible(panneau == vue);
    if (vue != Panel10)
        Image1->setVisible(false);
}

void TForm1::Button8Click() {
    const bool autre = RadioGroup2->ItemIndex() == 2;
    if (autre && !CheckBox5->isChecked() && !CheckBox8->isChecked() && !CheckBox10->isChecked() &&
        !CheckBox11->isChecked()) {
        AfficherMessage(this, Texte(6));
        if (EnregistrementDemande)
            RendreVisible();
        return;
    }
    AfficherVue(Panel2);
}

void TForm1::Button4Click() {
    AfficherVue(Panel10);
    CentrerAccueil();
}

void TForm1::Button1Click() {
    PreparerRecherche(1);
}

void TForm1::Rsultats1Click() {
    AfficherVue(Panel3);
    Actions1->menuAction()->setVisible(true);
}

void TForm1::Nouvellerecherche1Click() {
    AfficherVue(Panel10);
    CentrerAccueil();
    Actions1->menuAction()->setVisible(false);
}

void TForm1::Rapport1Click() {
    AfficherVue(Panel1);
    Actions1->menuAction()->setVisible(false);
}

void TForm1::Quitter1Click() {
    close();
}

void TForm1::RendreVisible() {
    m_visible = true;
    showMaximized();
}

bool TForm1::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == m_zone && evenement->type() == QEvent::Resize)
        FormResize();
    return QMainWindow::eventFilter(objet, evenement);
}

void TForm1::FormResize() {
    for (QWidget* panneau : {Panel2, Panel1, Panel3})
        panneau->setGeometry(m_zone->rect());
    if (Panel10->isVisibleTo(this))
        CentrerAccueil();
}

void TForm1::CentrerAccueil() {
    const int largeur = m_zone->width();
    const int hauteur = m_zone->height();
    const int pw = Panel10->width();
    const int ph = Panel10->height();
    int haut = 0;
    if (hauteur - ph >= 62) {
        const int hautLogo = (hauteur - ph - 62) / 3;
        haut = hautLogo + 62;
        Image1->move(largeur / 2 - pw / 2 - 2, hautLogo);
        Image1->setVisible(true);
    } else {
        haut = (hauteur - ph) / 2;
        Image1->setVisible(false);
    }
    Panel10->move((largeur - pw) / 2, haut);
}

// Control rules.

void TForm1::RadioGroup1Click() {
    const bool uniques = RadioGroup1->ItemIndex() == 1;
    const auto legende = [uniques](int doublons) {
        return Texte(uniques ? doublons + 30 : doublons);
    };
    RadioGroup2->Item(0)->setText(legende(120));
    RadioGroup2->Item(1)->setText(legende(121));
    GroupBox1->setTitle(legende(123));
    CheckBox5->setText(legende(124));
    CheckBox6->setText(legende(125));
    CheckBox8->setText(legende(126));
    CheckBox10->setText(legende(127));
    CheckBox11->setText(legende(128));
}

void TForm1::RadioGroup2Click() {
    GroupBox1->setVisible(RadioGroup2->ItemIndex() == 2);
}

void TForm1::CheckBox6Click() {
    if (CheckBox6->isChecked()) {
        CheckBox5->setChecked(true);
        CheckBox5->setEnabled(false);
        CheckBox7->setEnabled(true);
        Label14->setEnabled(true);
    } else {
        CheckBox7->setChecked(false);
        CheckBox7->setEnabled(false);
        CheckBox5->setEnabled(true);
        Label14->setEnabled(false);
    }
}

void TForm1::CheckBox7Click() {
    Edit3->setEnabled(CheckBox7->isChecked());
}

void TForm1::CheckBox1Click() {
    if (CheckBox1->isChecked()) {
        CheckBox4->setChecked(false);
        CheckBox4->setEnabled(false);
    } else {
        CheckBox4->setEnabled(true);
    }
    RafraichirArbre();
}

void TForm1::CheckBox4Click() {
    m_modeleArbre->AfficherCaches(CheckBox4->isChecked());
}

void TForm1::CheckBox3Click() {
    Edit2->setEnabled(CheckBox3->isChecked());
    Label4->setEnabled(CheckBox3->isChecked());
}

void TForm1::CheckBox12Click() {
    Edit5->setEnabled(CheckBox12->isChecked());
    Label15->setEnabled(CheckBox12->isChecked());
}

void TForm1::CheckBox2Click() {
    const bool actif = CheckBox2->isChecked();
    for (QWidget* controle : {static_cast<QWidget*>(GroupBox2), static_cast<QWidget*>(Edit1),
                              static_cast<QWidget*>(RadioButton1),
                              static_cast<QWidget*>(RadioButton2), static_cast<QWidget*>(Label1)})
        controle->setEnabled(actif);
}

void TForm1::SpeedButton1Click() {
    AfficherMessage(this, Texte(18));
}

void TForm1::ShellTree1Click(const QModelIndex& index) {
    ShellTree1->expand(index);
    RafraichirArbre();
}

// Opens the tree down to the first selected folder.
void TForm1::MontrerSelection() {
    ShellTree1->expand(m_modeleArbre->IndexDe(QStringLiteral("/")));
    if (ShellLink1->EstVide())
        return;
    const std::string dossier = SelectionDossiers::CheminDeEntree(ShellLink1->Entrees().front());
    ShellTree1->scrollTo(m_modeleArbre->IndexDe(QFile::decodeName(dossier.c_str())));
}

void TForm1::RafraichirArbre() {
    m_modeleArbre->ProtegerSysteme(CheckBox1->isChecked());
    ShellTree1->viewport()->update();
}

// Close sequence.

void TForm1::closeEvent(QCloseEvent* evenement) {
    ArreterRecherche();
    hide();
    if (EtatMiseAJour == 1 || EtatMiseAJour == 4) {
        EtatMiseAJour = 4;
        evenement->ignore();
        return;
    }
    ArreterTacheWeb();
    EnregistrerOptions();
    evenement->accept();
    emit Fermee();
}
