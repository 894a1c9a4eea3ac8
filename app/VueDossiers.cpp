/*
 * Builds the wizard's second page. On the left is a filter column: system protection, hidden
 * files, size bounds, and an extension list with an include or exclude mode. On the right is a
 * folder tree whose model draws on the SelectionDossiers, with Retour/Lancer buttons below. The
 * slots enable dependent controls, and protecting system files clears and locks the hidden-files
 * box and refreshes the tree. Switching the extension mode stores the list being left in
 * Option.ini and loads the chosen mode's list into Edit1. LireChoix copies the page into a
 * ChoixRecherche, and AppliquerPreparation moves the controls to what the set-up of a search
 * changed.
 */
#include "app/VueDossiers.h"

#include "app/Controles.h"
#include "app/Messagerie.h"
#include "app/ModeleArbreDossiers.h"
#include "app/Reglages.h"
#include "app/SelectionAuLancement.h"
#include "app/SelectionDossiers.h"
#include "app/TableOptions.h"
#include "app/Textes.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QTreeView>
#include <cstdlib>

namespace {

std::string TexteDe(const QAbstractButton* controle) {
    return controle->text().toStdString();
}

} // namespace

VueDossiers::VueDossiers(std::string fichierOptions, QWidget* parent)
    : QWidget(parent), m_fichierOptions(std::move(fichierOptions)) {
    setObjectName(QStringLiteral("Panel2"));
    auto* disposition = new QGridLayout(this);

    auto* filtres = new QVBoxLayout;
    auto* protection = new QHBoxLayout;
    CheckBox1 = CaseACocher("CheckBox1", this);
    Gras(CheckBox1);
    SpeedButton1 = Nommer(new QToolButton(this), "SpeedButton1");
    SpeedButton1->setText(Legende("SpeedButton1"));
    protection->addWidget(CheckBox1);
    protection->addWidget(SpeedButton1);
    protection->addStretch();
    filtres->addLayout(protection);
    CheckBox4 = CaseACocher("CheckBox4", this);
    filtres->addWidget(CheckBox4);

    GroupBox3 = Nommer(new QGroupBox(Legende("GroupBox3"), this), "GroupBox3");
    auto* tailles = new QGridLayout(GroupBox3);
    CheckBox3 = CaseACocher("CheckBox3", GroupBox3);
    Edit2 = ZoneChiffres("Edit2", QStringLiteral("1000"), GroupBox3);
    Label4 = Etiquette("Label4", GroupBox3);
    CheckBox12 = CaseACocher("CheckBox12", GroupBox3);
    Edit5 = ZoneChiffres("Edit5", QStringLiteral("10000"), GroupBox3);
    Label15 = Etiquette("Label15", GroupBox3);
    tailles->addWidget(CheckBox3, 0, 0);
    tailles->addWidget(Edit2, 0, 1);
    tailles->addWidget(Label4, 0, 2);
    tailles->addWidget(CheckBox12, 1, 0);
    tailles->addWidget(Edit5, 1, 1);
    tailles->addWidget(Label15, 1, 2);
    // Disabled to match CheckBox3 and CheckBox12 starting unchecked. The slots are connected only
    // at the end, so nothing here runs them.
    for (QWidget* controle : {static_cast<QWidget*>(Edit2), static_cast<QWidget*>(Label4),
                              static_cast<QWidget*>(Edit5), static_cast<QWidget*>(Label15)})
        controle->setEnabled(false);
    filtres->addWidget(GroupBox3);

    CheckBox2 = CaseACocher("CheckBox2", this);
    Gras(CheckBox2);
    filtres->addWidget(CheckBox2);
    GroupBox2 = Nommer(new QGroupBox(this), "GroupBox2");
    auto* extensions = new QVBoxLayout(GroupBox2);
    RadioButton1 = Nommer(new QRadioButton(Legende("RadioButton1"), GroupBox2), "RadioButton1");
    RadioButton2 = Nommer(new QRadioButton(Legende("RadioButton2"), GroupBox2), "RadioButton2");
    RadioButton1->setChecked(true);
    Label1 = Etiquette("Label1", GroupBox2);
    Label1->setWordWrap(true);
    Edit1 = Nommer(new QLineEdit(GroupBox2), "Edit1");
    extensions->addWidget(RadioButton1);
    extensions->addWidget(RadioButton2);
    extensions->addWidget(Label1);
    extensions->addWidget(Edit1);
    // The group and its four children are disabled to match CheckBox2 starting unchecked.
    // CheckBox2Click toggles all five together.
    GroupBox2->setEnabled(false);
    for (QWidget* controle :
         {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
          static_cast<QWidget*>(Label1), static_cast<QWidget*>(Edit1)})
        controle->setEnabled(false);
    filtres->addWidget(GroupBox2);
    filtres->addStretch();

    auto* colonneFiltres = new QWidget(this);
    colonneFiltres->setLayout(filtres);
    colonneFiltres->setFixedWidth(340);
    filtres->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(colonneFiltres, 0, 0);

    ShellLink1 = Nommer(new SelectionDossiers(this), "ShellLink1");
    // The model is built over ShellLink1, so the selection must exist first. Changes to the
    // selection then show in the tree.
    m_modeleArbre = new ModeleArbreDossiers(*ShellLink1, this);
    ShellTree1 = Nommer(new QTreeView(this), "ShellTree1");
    ShellTree1->setModel(m_modeleArbre);
    // Only the first column, the folder names, stays visible.
    for (int colonne = 1; colonne < m_modeleArbre->columnCount(); ++colonne)
        ShellTree1->hideColumn(colonne);
    ShellTree1->setHeaderHidden(true);
    ShellTree1->setIndentation(19);
    ShellTree1->setFont(QFont(QStringLiteral("Segoe UI"), 9));
    // The root is set to the parent of "/", so "/" itself appears as the top item.
    ShellTree1->setRootIndex(m_modeleArbre->IndexDe(QStringLiteral("/")).parent());
    disposition->addWidget(ShellTree1, 0, 1);

    auto* boutons = new QHBoxLayout;
    Button4 = Bouton("Button4", this, false);
    Button1 = Bouton("Button1", this, true);
    boutons->addWidget(Button4);
    boutons->addStretch();
    boutons->addWidget(Button1);
    disposition->addLayout(boutons, 1, 0, 1, 2);
    disposition->setColumnStretch(1, 1);

    connect(CheckBox1, &QCheckBox::toggled, this, &VueDossiers::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::toggled, this, &VueDossiers::CheckBox2Click);
    connect(CheckBox3, &QCheckBox::toggled, this, &VueDossiers::CheckBox3Click);
    connect(CheckBox4, &QCheckBox::toggled, this, &VueDossiers::CheckBox4Click);
    connect(CheckBox12, &QCheckBox::toggled, this, &VueDossiers::CheckBox12Click);
    // toggled fires both for the button turned on and for the one turned off. Filtering on choisi
    // runs each mode change once, from the newly chosen button.
    connect(RadioButton1, &QRadioButton::toggled, this, [this](bool choisi) {
        if (choisi)
            RadioButton1Click();
    });
    connect(RadioButton2, &QRadioButton::toggled, this, [this](bool choisi) {
        if (choisi)
            RadioButton2Click();
    });
    connect(SpeedButton1, &QToolButton::clicked, this, &VueDossiers::SpeedButton1Click);
    connect(ShellTree1, &QTreeView::clicked, this, &VueDossiers::ShellTree1Click);
    // qOverload<> picks the argument-less update, so a change of selection repaints the tree's
    // viewport.
    connect(ShellLink1, &SelectionDossiers::Modifiee, ShellTree1->viewport(),
            qOverload<>(&QWidget::update));
    connect(Button4, &QPushButton::clicked, this, &VueDossiers::Retour);
    connect(Button1, &QPushButton::clicked, this, &VueDossiers::Lancer);
}

void VueDossiers::CheckBox1Click() {
    // Clearing CheckBox4 emits toggled when it was checked, and CheckBox4Click then hides hidden
    // entries in the model.
    if (CheckBox1->isChecked()) {
        CheckBox4->setChecked(false);
        CheckBox4->setEnabled(false);
    } else {
        CheckBox4->setEnabled(true);
    }
    RafraichirArbre();
}

void VueDossiers::CheckBox4Click() {
    m_modeleArbre->AfficherCaches(CheckBox4->isChecked());
}

void VueDossiers::CheckBox3Click() {
    Edit2->setEnabled(CheckBox3->isChecked());
    Label4->setEnabled(CheckBox3->isChecked());
}

void VueDossiers::CheckBox12Click() {
    Edit5->setEnabled(CheckBox12->isChecked());
    Label15->setEnabled(CheckBox12->isChecked());
}

void VueDossiers::CheckBox2Click() {
    const bool actif = CheckBox2->isChecked();
    for (QWidget* controle : {static_cast<QWidget*>(GroupBox2), static_cast<QWidget*>(Edit1),
                              static_cast<QWidget*>(RadioButton1),
                              static_cast<QWidget*>(RadioButton2), static_cast<QWidget*>(Label1)})
        controle->setEnabled(actif);
}

void VueDossiers::SpeedButton1Click() {
    AfficherMessage(this, Texte(18));
}

void VueDossiers::ShellTree1Click(const QModelIndex& index) {
    // A click expands the folder, then the tree is redrawn with the current protection state.
    ShellTree1->expand(index);
    RafraichirArbre();
}

void VueDossiers::RadioButton1Click() {
    // RadioButton1 is the included mode, so the excluded list is the one left.
    ChangerModeExtensions(CleExtensionsExcluses, CleExtensionsIncluses);
}

void VueDossiers::RadioButton2Click() {
    ChangerModeExtensions(CleExtensionsIncluses, CleExtensionsExcluses);
}

// Edit1 always shows the list of the chosen mode; the list of the mode left is
// kept in Option.ini so that both survive.
void VueDossiers::ChangerModeExtensions(const char* cleQuittee, const char* cleChoisie) {
    // A fresh Reglages for each switch. For example, with Edit1 holding "jpg;png" in include mode,
    // choosing exclude stores "jpg;png" under the inclusion key, then shows the exclusion list. If
    // that key is absent, Edit1 keeps "jpg;png", since the current text is the fallback.
    Reglages options(m_fichierOptions);
    // An empty Edit1 writes nothing, so the list already stored for that mode stays.
    if (!Edit1->text().isEmpty())
        options.EcrireTexte("Filtre", cleQuittee, Edit1->text().toStdString());
    // A failed write is only reported: the chosen list is still loaded.
    if (options.Echec())
        AfficherMessage(this, QString::fromStdString(options.Echec()->Texte()));
    Edit1->setText(QString::fromStdString(
        options.Fichier().LireTexte("Filtre", cleChoisie, Edit1->text().toStdString())));
}

void VueDossiers::ChargerDossiersRetenus(const std::string& fichierDossiers, bool retenir) {
    // Only an empty selection is filled, so folders already selected stay.
    if (ShellLink1->EstVide())
        ShellLink1->Remplacer(SelectionAuLancement(fichierDossiers, retenir));
}

void VueDossiers::MontrerSelection() {
    // "/" is always expanded. The tree then scrolls to the first entry, whose path decodeName
    // turns from the local 8-bit encoding into a QString.
    ShellTree1->expand(m_modeleArbre->IndexDe(QStringLiteral("/")));
    if (ShellLink1->EstVide())
        return;
    const std::string dossier = SelectionDossiers::CheminDeEntree(ShellLink1->Entrees().front());
    ShellTree1->scrollTo(m_modeleArbre->IndexDe(QFile::decodeName(dossier.c_str())));
}

void VueDossiers::RafraichirArbre() {
    // The model takes the protection state before the viewport is repainted with it.
    m_modeleArbre->ProtegerSysteme(CheckBox1->isChecked());
    ShellTree1->viewport()->update();
}

void VueDossiers::LireChoix(ChoixRecherche& choix) const {
    choix.ProtegerSysteme = CheckBox1->isChecked();
    choix.InclureCaches = CheckBox4->isChecked();
    choix.TailleMinActive = CheckBox3->isChecked();
    choix.TailleMin = Edit2->text().toStdString();
    choix.TailleMaxActive = CheckBox12->isChecked();
    choix.TailleMax = Edit5->text().toStdString();
    choix.FiltrerExtensions = CheckBox2->isChecked();
    // RadioButton2 is the only other choice, so unchecked here means excluded.
    choix.ExtensionsIncluses = RadioButton1->isChecked();
    choix.ListeExtensions = Edit1->text().toStdString();
    choix.Dossiers = ShellLink1->Entrees();
    choix.Legendes.TailleMin = TexteDe(CheckBox3);
    choix.Legendes.TailleMax = TexteDe(CheckBox12);
    choix.Legendes.Protection = TexteDe(CheckBox1);
    choix.Legendes.Caches = TexteDe(CheckBox4);
}

void VueDossiers::AppliquerPreparation(const PreparationRecherche& preparation) {
    // Each flag only moves a control in one direction. setChecked emits toggled when the state
    // changes. Checking RadioButton2 therefore runs the mode switch, which saves Edit1 under the
    // inclusion key and loads the exclusion list. Unchecking CheckBox2 disables the extension
    // controls.
    if (preparation.FiltreExtensionsRetire)
        CheckBox2->setChecked(false);
    if (preparation.ExclusionChoisie)
        RadioButton2->setChecked(true);
    if (preparation.DossiersRetires)
        ShellLink1->Remplacer(preparation.Criteres.Racines);
}

void VueDossiers::keyPressEvent(QKeyEvent* evenement) {
    // Keys that PresserParEntree does not take go to QWidget's default handling.
    if (!PresserParEntree(*evenement, *Button1))
        QWidget::keyPressEvent(evenement);
}
