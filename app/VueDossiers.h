#pragma once

#include "engine/ChoixRecherche.h"

#include <QWidget>
#include <string>

class ModeleArbreDossiers;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QTreeView;
class Reglages;
class SelectionDossiers;

// The folders-and-filters view (Panel2): the filters on the left, the folder
// tree and its selection on the right, the second step of the wizard.
class VueDossiers : public QWidget {
    Q_OBJECT
  public:
    // `fichierOptions`: Option.ini, where the extension modes keep their lists.
    VueDossiers(std::string fichierOptions, QWidget* parent);

    QCheckBox* CheckBox1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label4 = nullptr;
    QCheckBox* CheckBox12 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLabel* Label15 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QTreeView* ShellTree1 = nullptr;
    SelectionDossiers* ShellLink1 = nullptr;
    QPushButton* Button4 = nullptr;
    QPushButton* Button1 = nullptr;

    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void CheckBox4Click();
    void CheckBox12Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void SpeedButton1Click();
    void ShellTree1Click(const QModelIndex& index);

    // The remembered folders when no folder came from the command line, then
    // the home folder when the selection is still empty.
    void ChargerDossiersRetenus(const std::string& fichierDossiers, bool retenir);
    // Opens the tree down to the first selected folder.
    void MontrerSelection();
    void RafraichirArbre();

    // The view's part of the wizard's choices.
    void LireChoix(ChoixRecherche& choix) const;
    // What the set-up of a search changed in the choices.
    void AppliquerPreparation(const PreparationRecherche& preparation);

  signals:
    void Retour();
    void Lancer();

  protected:
    void keyPressEvent(QKeyEvent* evenement) override;

  private:
    void ChangerModeExtensions(const char* cleQuittee, const char* cleChoisie);

    std::string m_fichierOptions;
    ModeleArbreDossiers* m_modeleArbre = nullptr;
};
