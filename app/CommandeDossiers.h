#pragma once

#include <QObject>
#include <string>

class QAction;

// The menu item `PairfindMC`: the command "Find duplicate or unique
// files" (message 4) on folders in the desktop's file manager, a desktop
// entry that starts this executable on the folder. Only the entry of the
// interface language is handled; the uninstaller removes both.
class CommandeDossiers : public QObject {
    Q_OBJECT
  public:
    // Checks the item when the entry exists.
    CommandeDossiers(QAction& item, std::string executable, QObject* parent);

    // The item has toggled its check mark: checked registers the entry
    // (message 20 and the mark kept when it cannot be written), unchecked
    // removes it.
    void PairfindMCClick();

  private:
    QAction& m_item;
    std::string m_executable;
};
