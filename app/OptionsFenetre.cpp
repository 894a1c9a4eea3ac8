/*
 * Moves option values between an INI store and the window's controls, driven by the declared
 * option table: each option names a control by object name, and its kind picks how the stored text
 * is turned into a control state and back. Loading walks the load order and converts the text read
 * for each option; saving walks TableOptions and writes each value through Reglages. The extension
 * list depends on RadioButton1: it is loaded here only when that button is checked, and it is
 * saved under the inclusion or the exclusion key according to it.
 */
#include "app/OptionsFenetre.h"

#include "app/RadioGroup.h"
#include "app/Reglages.h"
#include "app/TableOptions.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Finds a descendant of any depth by object name; callers expect the control to exist, and the
// assertion checks that in debug builds.
QObject* Controle(const QObject& fenetre, const char* nom) {
    QObject* controle = fenetre.findChild<QObject*>(QString::fromLatin1(nom));
    Q_ASSERT(controle != nullptr);
    return controle;
}

bool RadioButton1Choisi(const QObject& fenetre) {
    return qobject_cast<QRadioButton*>(Controle(fenetre, "RadioButton1"))->isChecked();
}

// The first radio button stands for true; false chooses the other one.
void ChoisirBouton(QRadioButton& bouton, bool valeur) {
    if (valeur) {
        bouton.setChecked(true);
        return;
    }
    // False checks every other radio button directly under the same parent; with a pair of buttons
    // that is the single other one, and its check unchecks this one.
    for (QRadioButton* autre :
         bouton.parentWidget()->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
        if (autre != &bouton)
            autre->setChecked(true);
}

// Only radio buttons, check boxes and actions are handled; a control of any other type is left as
// it is.
void DefinirBooleen(QObject& controle, bool valeur) {
    if (auto* bouton = qobject_cast<QRadioButton*>(&controle))
        ChoisirBouton(*bouton, valeur);
    else if (auto* caseACocher = qobject_cast<QCheckBox*>(&controle))
        caseACocher->setChecked(valeur);
    else if (auto* action = qobject_cast<QAction*>(&controle))
        action->setChecked(valeur);
}

// Radio buttons and check boxes both derive from QAbstractButton, so one test reads both; anything
// else is read as a QAction.
bool LireBooleen(const QObject& controle) {
    if (const auto* bouton = qobject_cast<const QAbstractButton*>(&controle))
        return bouton->isChecked();
    return qobject_cast<const QAction*>(&controle)->isChecked();
}

} // namespace

void ChargerOptionsDans(QObject& fenetre, const FichierIni& options) {
    for (const OptionDeclaree* option : OptionsDansLOrdreDeChargement()) {
        // Edit1 is loaded here in inclusion mode only: in exclusion mode the
        // switch to RadioButton2 has loaded its list.
        if (option->Genre == GenreOption::ListeExtensions && !RadioButton1Choisi(fenetre))
            continue;
        QObject& controle = *Controle(fenetre, option->Controle);
        const std::string valeur = LireOption(options, *option, true, "");
        switch (option->Genre) {
        case GenreOption::Booleen:
            // Only the text "1" counts as true; any other text, the empty one included, gives
            // false.
            DefinirBooleen(controle, valeur == "1");
            break;
        case GenreOption::Indice:
            // The text is taken as a button position; DefinirItemIndex ignores a position with no
            // button.
            qobject_cast<RadioGroup*>(&controle)->DefinirItemIndex(std::stoi(valeur));
            break;
        case GenreOption::Chiffres:
        case GenreOption::ListeExtensions:
            qobject_cast<QLineEdit*>(&controle)->setText(QString::fromStdString(valeur));
            break;
        }
    }
}

void EnregistrerOptionsDe(const QObject& fenetre, Reglages& options) {
    // Saving follows the table's own order; once a write fails, Reglages skips the writes that
    // follow.
    for (const OptionDeclaree& option : TableOptions) {
        const QObject& controle = *Controle(fenetre, option.Controle);
        switch (option.Genre) {
        case GenreOption::Booleen:
            options.EcrireBooleen(option.Section, option.Cle, LireBooleen(controle));
            break;
        case GenreOption::Indice:
            options.EcrireEntier(option.Section, option.Cle,
                                 qobject_cast<const RadioGroup*>(&controle)->ItemIndex());
            break;
        case GenreOption::Chiffres:
            options.EcrireTexte(option.Section, option.Cle,
                                qobject_cast<const QLineEdit*>(&controle)->text().toStdString());
            break;
        case GenreOption::ListeExtensions:
            // The same field is saved under the inclusion key when RadioButton1 is checked, and
            // under the exclusion key otherwise.
            options.EcrireTexte(option.Section,
                                RadioButton1Choisi(fenetre) ? CleExtensionsIncluses
                                                            : CleExtensionsExcluses,
                                qobject_cast<const QLineEdit*>(&controle)->text().toStdString());
            break;
        }
    }
}
