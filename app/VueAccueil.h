#pragma once

#include "engine/ChoixRecherche.h"

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RadioGroup;

// The welcome view (Panel10): the kind of search and its criteria, the first
// step of the wizard.
class VueAccueil : public QWidget {
    Q_OBJECT
  public:
    explicit VueAccueil(QWidget* parent);

    QLabel* Label10 = nullptr;
    RadioGroup* RadioGroup1 = nullptr;
    RadioGroup* RadioGroup2 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckBox5 = nullptr;
    QCheckBox* CheckBox6 = nullptr;
    QCheckBox* CheckBox7 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel* Label14 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QCheckBox* CheckBox10 = nullptr;
    QCheckBox* CheckBox11 = nullptr;
    QPushButton* Button7 = nullptr;
    QPushButton* Button8 = nullptr;

    // "Suivant": the validation, then Suivant when it passes.
    void Button8Click();
    void RadioGroup1Click();
    void RadioGroup2Click();
    void CheckBox6Click();
    void CheckBox7Click();
    // The rules between the criteria boxes, run again after the settings
    // were loaded whether or not loading changed a box.
    void AppliquerRegles();

    // The welcome view's part of the wizard's choices.
    void LireChoix(ChoixRecherche& choix) const;

  signals:
    void Suivant();
    // "Suivant" refused for want of a criterion, after its message.
    void SuivantRefuse();
    // "Retour": back to the results.
    void Resultats();

  protected:
    void keyPressEvent(QKeyEvent* evenement) override;
};
