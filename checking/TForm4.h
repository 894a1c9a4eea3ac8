#pragma once

#include "checking/TextesCochage.h"

#include <QDialog>
#include <QTimer>
#include <memory>
#include <string>
#include <vector>

class ArbreDossiersCochage;
class ListeResultats;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeView;
class TCochage;
struct ReglesCochage;

// The mass-checking dialog: checks and unchecks rows of the results list by
// words in their names or by folder, and can keep one file of every fully
// checked group. Created once with the main window and only hidden when
// closed, so that its choices last for the whole run of the program.
//
// A run disables this dialog and the main window, and reports its progress
// through the Progression... signals for the progress window.
class TForm4 : public QDialog {
    Q_OBJECT
  public:
    TForm4(ListeResultats& liste, QWidget* fenetrePrincipale);
    ~TForm4() override;

    void ChargerTextes(const TextesCochage& textes);
    [[nodiscard]] TextesCochage Textes() const;
    // At the end of a search or an import with results: the tree is rebuilt
    // for the folders just searched.
    void ActualiserArbre(bool afficherCaches);
    [[nodiscard]] bool CochageEnCours() const { return m_cochage != nullptr; }
    [[nodiscard]] ArbreDossiersCochage& Arbre() const { return *m_arbre; }

    QTabWidget* PageControl1 = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QCheckBox* CheckBox8 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QTreeView* ShellTree1 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button5 = nullptr;
    QPushButton* Button4 = nullptr;

    std::vector<std::string> MotsCocher;
    std::vector<std::string> MotsDecocher;

  signals:
    // The progress window: its message, then the number of rows to handle.
    void ProgressionCommencee(int numeroMessage, int maximum);
    void ProgressionAvancee(int position);
    void ProgressionTerminee();
    // A run's states are in the list and the windows enabled again.
    void CochageTermine();

  public:
    void FormShow();
    void CheckBox3Click();
    void CheckBox8Click();
    void CheckBox1Click();
    void ShellTree1Click();
    void Button3Click();
    void Button5Click();
    void Button4Click();
    void FinCochage();

  protected:
    void showEvent(QShowEvent* evenement) override;

  private:
    void CreerOngletGlobale();
    void CreerOngletParDossier();
    void CreerGroupeConserver();
    [[nodiscard]] ReglesCochage LireRegles() const;
    void ActiverFenetres(bool actives);
    void DeplierDossiersRecherches();

    ListeResultats& m_liste;
    QWidget* m_principale;
    ArbreDossiersCochage* m_arbre = nullptr;
    std::unique_ptr<TCochage> m_cochage;
    QTimer m_suivi;
};
