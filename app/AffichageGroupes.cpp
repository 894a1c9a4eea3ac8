/*
 * Keeps every top-level group of the model expanded in the tree view, with its header cell
 * spanning all columns. The constructor fixes the view's expansion settings, attaches the model if
 * needed, and applies expansion again after each model reset and each insertion of top-level rows.
 */
#include "app/AffichageGroupes.h"

#include "app/ModeleResultats.h"

#include <QTreeView>

AffichageGroupes::AffichageGroupes(QTreeView& vue, ModeleResultats& modele)
    : QObject(&vue), m_vue(vue) {
    m_vue.setRootIsDecorated(false);
    m_vue.setItemsExpandable(false);
    m_vue.setExpandsOnDoubleClick(false);
    if (m_vue.model() != &modele)
        m_vue.setModel(&modele);
    connect(&modele, &QAbstractItemModel::modelReset, this, &AffichageGroupes::OuvrirTout);
    connect(&modele, &QAbstractItemModel::rowsInserted, this, &AffichageGroupes::OuvrirGroupes);
    OuvrirTout();
}

void AffichageGroupes::OuvrirTout() {
    m_vue.expandAll();
    // For an empty model the last row is -1, so the loop in OuvrirGroupes runs zero times.
    OuvrirGroupes(QModelIndex(), 0, m_vue.model()->rowCount() - 1);
}

void AffichageGroupes::OuvrirGroupes(const QModelIndex& parent, int premier, int dernier) {
    // Rows inserted under a group are ignored; only top-level rows are spanned and expanded.
    if (parent.isValid())
        return;
    for (int rangee = premier; rangee <= dernier; ++rangee) {
        m_vue.setFirstColumnSpanned(rangee, QModelIndex(), true);
        m_vue.expand(m_vue.model()->index(rangee, 0));
    }
}
