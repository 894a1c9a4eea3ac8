/*
 * Builds one radio button per item, stacked vertically, each registered in the button group with
 * its position as id, so ItemIndex and DefinirItemIndex both work with positions; a button's
 * object name is the group's name with "_<i>" added.
 */
#include "app/RadioGroup.h"

#include <QVBoxLayout>

RadioGroup::RadioGroup(const QString& nom, const QString& titre, const QStringList& items,
                       QWidget* parent)
    : QGroupBox(titre, parent), m_boutons(this) {
    setObjectName(nom);
    auto* disposition = new QVBoxLayout(this);
    disposition->setSpacing(2);
    for (int i = 0; i < items.size(); ++i) {
        auto* bouton = new QRadioButton(items[i], this);
        bouton->setObjectName(nom + QStringLiteral("_%1").arg(i));
        m_boutons.addButton(bouton, i);
        disposition->addWidget(bouton);
    }
    // idToggled fires for the button that loses the check and for the one that gains it; only the
    // second emits Click, so each change gives one Click.
    connect(&m_boutons, &QButtonGroup::idToggled, this, [this](int, bool coche) {
        if (coche)
            emit Click();
    });
}

// A position with no button is ignored; checking a button that is already checked emits no toggle,
// so no Click.
void RadioGroup::DefinirItemIndex(int index) {
    if (auto* bouton = m_boutons.button(index))
        bouton->setChecked(true);
}

QRadioButton* RadioGroup::Item(int index) const {
    return qobject_cast<QRadioButton*>(m_boutons.button(index));
}
