#pragma once

#include "results/LigneResultat.h"

#include <QObject>
#include <functional>
#include <optional>
#include <string>

class ApercuImage;
class QAction;
class QMenu;
class QPoint;
class TForm1;

// The commands on the results list: its context menu PopupMenu1, the keys
// Enter and Delete, the double-click, the picture preview, and the
// "Actions" menu's entries that work on the checked rows.
class ActionsResultats : public QObject {
    Q_OBJECT
  public:
    explicit ActionsResultats(TForm1& fenetre);

    QMenu* PopupMenu1 = nullptr;
    QAction* Lefichier1 = nullptr;
    QAction* Executer1 = nullptr;
    QAction* Ouvrirlerpertoire1 = nullptr;
    QAction* Supprimer1 = nullptr;
    QAction* Enlevercefichier1 = nullptr;
    QAction* N1 = nullptr;
    QAction* LeGroupe1 = nullptr;
    QAction* Cocherlegroupe1 = nullptr;
    QAction* Dcocherlegroupe1 = nullptr;
    QAction* Enlevercegroupe1 = nullptr;

    // The row under the list's selection, -1 when none (or a header).
    [[nodiscard]] IdLigne LigneSelectionnee() const;

    void Executer1Click();
    void Ouvrirlerpertoire1Click();
    void Supprimer1Click();
    void Enlevercefichier1Click();
    void Cocherlegroupe1Click();
    void Dcocherlegroupe1Click();
    void Enlevercegroupe1Click();
    void Enleverlesfichierscochsdelaliste1Click();
    void Lestraiter1Click();
    void ListView1Click();
    // Shows the menu at that point of the list's viewport, with the group
    // entries for a duplicates result only; nothing without a selected row.
    void ListView1ContextPopup(const QPoint& position);

    // The folder of the last move, offered again by the next one in this run.
    std::string DossierDestination;
    // The folder chooser of a move; tests put their own.
    std::function<std::optional<std::string>(const QString&, const std::string&)> ChoisirDossier;
    // How a file or folder is opened; tests put their own.
    std::function<void(const std::string&)> Ouvrir;

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    void CreerMenu();
    // Runs the change with the list's painting suspended.
    void SansPeindre(const std::function<void()>& changement);

    TForm1& m_fenetre;
    ApercuImage* m_apercu = nullptr;
};
