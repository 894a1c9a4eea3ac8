/*
 * Keeps the PairfindMC check mark in step with the desktop entry named by message 4. The mark is
 * read when the object is built, and the entry is created or removed when the mark toggles.
 */
#include "app/CommandeDossiers.h"

#include "app/Messagerie.h"
#include "app/Textes.h"
#include "platform/EntreeBureau.h"

#include <QAction>
#include <QWidget>

CommandeDossiers::CommandeDossiers(QAction& item, std::string executable, QObject* parent)
    : QObject(parent), m_item(item), m_executable(std::move(executable)) {
    m_item.setChecked(EntreeBureauExiste(Message(4)));
}

void CommandeDossiers::PairfindMCClick() {
    // The action's check state has already changed when this runs, so the new state picks the
    // branch.
    if (!m_item.isChecked()) {
        SupprimerEntreeBureau(Message(4));
        return;
    }
    if (!CreerEntreeBureau(Message(4), m_executable))
        AfficherMessage(qobject_cast<QWidget*>(parent()), Texte(20));
}
