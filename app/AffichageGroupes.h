#pragma once

#include <QObject>

class QModelIndex;
class QTreeView;
class ModeleResultats;

// Grouped display of the results list in a QTreeView: every group stays
// open with its rows below its header, the header text runs across the
// whole row, and there is no control to close a group (a double click is
// left to the list's own command). Lives as long as the view.
class AffichageGroupes : public QObject {
  public:
    AffichageGroupes(QTreeView& vue, ModeleResultats& modele);

  private:
    void OuvrirTout();
    void OuvrirGroupes(const QModelIndex& parent, int premier, int dernier);

    QTreeView& m_vue;
};
