#pragma once

#include "checking/TraitementCoches.h"

#include <QDialog>
#include <functional>
#include <optional>
#include <string>

class ListeResultats;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class SuiviProgression;

// What the processing dialog needs from the window that opens it.
struct LiensTraitement {
    // Shows an information box (message 7, 304, 306, 308).
    std::function<void(const QString&)> Afficher;
    // The folder chosen for a move, asked with this title from this
    // starting folder; nullopt when the user cancels.
    std::function<std::optional<std::string>(const QString&, const std::string&)> ChoisirDossier;
    // Painting of the results list, suspended while rows change.
    std::function<void(bool)> PeindreListe;
};

// "Traiter les fichiers cochés": the checked files of the results list,
// sent to the trash, deleted for good or moved into a folder. The files
// that could not be handled stay listed, and the heading then says so.
class TForm7 : public QDialog {
    Q_OBJECT
  public:
    // Collects the checked rows. dossierDestination is the folder of the
    // last move, kept by the main window for the whole run.
    TForm7(QWidget* parent, ListeResultats& liste, SuiviProgression& suivi,
           std::string& dossierDestination, LiensTraitement liens);

    QLabel* Label3 = nullptr;
    QListWidget* ListBox1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;

    void Button1Click();
    void Button2Click();
    void Button3Click();

  private:
    void Creer();
    void RemplirListe();
    IssueTraitement AvecListeSuspendue(const std::function<IssueTraitement()>& action);
    // Message 308 and the close when all is done; else the list of failures
    // under the heading and the warning of these two messages.
    void Conclure(IssueTraitement issue, int titreEchecs, int avertissementEchecs);

    TraitementCoches m_traitement;
    std::string& m_dossierDestination;
    LiensTraitement m_liens;
};
