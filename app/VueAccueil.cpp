/*
 * Builds the wizard's first page in code: two radio groups for the kind and type of search, a
 * criteria box, and Retour/Suivant buttons. The slots keep the controls consistent with each
 * other. Content forces size and allows acceleration, acceleration enables the Ko field, the kind
 * of search swaps the captions, and the third type shows the criteria box. LireChoix copies the
 * states and the captions now shown into a ChoixRecherche. Button8Click checks the criteria before
 * emitting Suivant.
 */
#include "app/VueAccueil.h"

#include "app/Controles.h"
#include "app/Messagerie.h"
#include "app/RadioGroup.h"
#include "app/Textes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

std::string TexteDe(const QAbstractButton* controle) {
    return controle->text().toStdString();
}

} // namespace

VueAccueil::VueAccueil(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Panel10"));
    setFixedSize(586, 454);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(8, 8, 8, 8);

    Label10 = Etiquette("Label10", this);
    Label10->setFont(QFont(QStringLiteral("Verdana"), 12));
    Label10->setStyleSheet(QStringLiteral("color: navy;"));
    disposition->addWidget(Label10);

    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), Legende("RadioGroup1"),
                                 {Legende("RadioGroup1.0"), Legende("RadioGroup1.1")}, this);
    RadioGroup1->DefinirItemIndex(0);
    disposition->addWidget(RadioGroup1);

    RadioGroup2 = new RadioGroup(
        QStringLiteral("RadioGroup2"), Legende("RadioGroup2"),
        {Legende("RadioGroup2.0"), Legende("RadioGroup2.1"), Legende("RadioGroup2.2")}, this);
    RadioGroup2->DefinirItemIndex(0);
    disposition->addWidget(RadioGroup2);

    GroupBox1 = Nommer(new QGroupBox(Legende("GroupBox1"), this), "GroupBox1");
    auto* criteres = new QGridLayout(GroupBox1);
    criteres->setVerticalSpacing(2);
    // These starting states are what CheckBox6Click gives with content checked. They are set by
    // hand because the slots are connected only at the end of the constructor, so the toggles here
    // run none of them.
    CheckBox5 = CaseACocher("CheckBox5", GroupBox1);
    CheckBox5->setChecked(true);
    CheckBox5->setEnabled(false);
    CheckBox6 = CaseACocher("CheckBox6", GroupBox1);
    CheckBox6->setChecked(true);
    CheckBox7 = CaseACocher("CheckBox7", GroupBox1);
    Edit3 = ZoneChiffres("Edit3", QStringLiteral("1000"), GroupBox1);
    Edit3->setEnabled(false);
    Label14 = Etiquette("Label14", GroupBox1);
    CheckBox8 = CaseACocher("CheckBox8", GroupBox1);
    CheckBox10 = CaseACocher("CheckBox10", GroupBox1);
    CheckBox11 = CaseACocher("CheckBox11", GroupBox1);
    criteres->addWidget(CheckBox5, 0, 0, 1, 4);
    criteres->addWidget(CheckBox6, 1, 0, 1, 4);
    auto* acceleration = new QHBoxLayout;
    acceleration->addSpacing(20);
    acceleration->addWidget(CheckBox7);
    acceleration->addWidget(Edit3);
    acceleration->addWidget(Label14);
    acceleration->addStretch();
    criteres->addLayout(acceleration, 2, 0, 1, 4);
    criteres->addWidget(CheckBox8, 3, 0, 1, 4);
    criteres->addWidget(CheckBox10, 4, 0, 1, 4);
    criteres->addWidget(CheckBox11, 5, 0, 1, 4);
    // Hidden because RadioGroup2 starts at item 0, and RadioGroup2Click shows the box only for
    // item 2.
    GroupBox1->setVisible(false);
    disposition->addWidget(GroupBox1);
    disposition->addStretch();

    auto* boutons = new QHBoxLayout;
    Button7 = Bouton("Button7", this, false);
    Button7->setEnabled(false);
    Button8 = Bouton("Button8", this, true);
    boutons->addWidget(Button7);
    boutons->addStretch();
    boutons->addWidget(Button8);
    disposition->addLayout(boutons);

    connect(RadioGroup1, &RadioGroup::Click, this, &VueAccueil::RadioGroup1Click);
    connect(RadioGroup2, &RadioGroup::Click, this, &VueAccueil::RadioGroup2Click);
    connect(CheckBox6, &QCheckBox::toggled, this, &VueAccueil::CheckBox6Click);
    connect(CheckBox7, &QCheckBox::toggled, this, &VueAccueil::CheckBox7Click);
    connect(Button8, &QPushButton::clicked, this, &VueAccueil::Button8Click);
    // Retour emits Resultats directly, with no check.
    connect(Button7, &QPushButton::clicked, this, &VueAccueil::Resultats);
}

void VueAccueil::Button8Click() {
    // CheckBox6 is not tested because checking it forces CheckBox5 on. A search on content alone
    // therefore passes through CheckBox5.
    const bool autre = RadioGroup2->ItemIndex() == 2;
    if (autre && !CheckBox5->isChecked() && !CheckBox8->isChecked() && !CheckBox10->isChecked() &&
        !CheckBox11->isChecked()) {
        AfficherMessage(this, Texte(6));
        emit SuivantRefuse();
        return;
    }
    emit Suivant();
}

void VueAccueil::RadioGroup1Click() {
    const bool uniques = RadioGroup1->ItemIndex() == 1;
    // For unique files each caption uses the message 30 numbers further on: 120 becomes 150, 123
    // becomes 153.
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

void VueAccueil::RadioGroup2Click() {
    GroupBox1->setVisible(RadioGroup2->ItemIndex() == 2);
}

void VueAccueil::CheckBox6Click() {
    // With content, size is checked and locked and acceleration becomes available. Without
    // content, acceleration is cleared and locked and size is freed again. Clearing CheckBox7
    // emits toggled when its state changes, which runs CheckBox7Click and disables Edit3.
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

void VueAccueil::CheckBox7Click() {
    Edit3->setEnabled(CheckBox7->isChecked());
}

void VueAccueil::AppliquerRegles() {
    // CheckBox6Click goes first because it may clear CheckBox7. CheckBox7Click then sets Edit3
    // from the final state.
    CheckBox6Click();
    CheckBox7Click();
}

void VueAccueil::LireChoix(ChoixRecherche& choix) const {
    // The casts take the item index as the enum value, with 2 items for the kind and 3 for the
    // type, matching the Indice entries of TableOptions.
    choix.Genre = static_cast<GenreRecherche>(RadioGroup1->ItemIndex());
    choix.Type = static_cast<TypeRecherche>(RadioGroup2->ItemIndex());
    choix.Taille = CheckBox5->isChecked();
    choix.Contenu = CheckBox6->isChecked();
    choix.Accelerer = CheckBox7->isChecked();
    // The Ko value stays the raw text of the field.
    choix.KoCompare = Edit3->text().toStdString();
    choix.Nom = CheckBox8->isChecked();
    choix.Extension = CheckBox10->isChecked();
    choix.Date = CheckBox11->isChecked();
    // The legends are the captions currently shown, which RadioGroup1Click has set for the chosen
    // kind of search.
    choix.Legendes.Taille = TexteDe(CheckBox5);
    choix.Legendes.Contenu = TexteDe(CheckBox6);
    choix.Legendes.Accelerer = TexteDe(CheckBox7);
    choix.Legendes.KoParFichier = Label14->text().toStdString();
    choix.Legendes.Nom = TexteDe(CheckBox8);
    choix.Legendes.Extension = TexteDe(CheckBox10);
    choix.Legendes.Date = TexteDe(CheckBox11);
}

void VueAccueil::keyPressEvent(QKeyEvent* evenement) {
    // Keys that PresserParEntree does not take go to QWidget's default handling.
    if (!PresserParEntree(*evenement, *Button8))
        QWidget::keyPressEvent(evenement);
}
