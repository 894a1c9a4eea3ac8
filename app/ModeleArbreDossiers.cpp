/*
 * Shows the file system's folders as a checkable tree. A QFileSystemModel rooted at "/" supplies
 * the folders, and this proxy adds a check state read from and written to SelectionDossiers. While
 * protection is on, the proxy also hides protected folders. Paths are converted to native byte
 * strings before they reach the selection or the protection test.
 */
#include "app/ModeleArbreDossiers.h"

#include "app/DossiersProteges.h"
#include "app/SelectionDossiers.h"

#include <QFile>

namespace {

QDir::Filters FiltreDossiers(bool caches) {
    // Drives keeps the roots listed, and NoDotAndDotDot keeps "." and ".." from appearing as
    // children.
    QDir::Filters filtre = QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives;
    if (caches)
        filtre |= QDir::Hidden;
    return filtre;
}

std::string Natif(const QString& chemin) {
    return QFile::encodeName(chemin).toStdString();
}

} // namespace

ModeleArbreDossiers::ModeleArbreDossiers(SelectionDossiers& selection, QObject* parent)
    : QSortFilterProxyModel(parent), m_systeme(this), m_selection(selection) {
    // m_icones is declared before m_systeme, so the provider is destroyed after the model that
    // points to it.
    m_systeme.setIconProvider(&m_icones);
    m_systeme.setFilter(FiltreDossiers(false));
    m_systeme.setReadOnly(true);
    m_systeme.setRootPath(QStringLiteral("/"));
    setSourceModel(&m_systeme);
    // With recursive filtering off, a rejected protected folder takes its whole subtree out of
    // view.
    setRecursiveFilteringEnabled(false);
}

void ModeleArbreDossiers::AfficherCaches(bool afficher) {
    m_systeme.setFilter(FiltreDossiers(afficher));
}

void ModeleArbreDossiers::ProtegerSysteme(bool proteger) {
    // An unchanged setting skips re-filtering the whole tree.
    if (m_proteger == proteger)
        return;
    m_proteger = proteger;
    invalidateFilter();
}

QString ModeleArbreDossiers::Chemin(const QModelIndex& index) const {
    return m_systeme.filePath(mapToSource(index));
}

QModelIndex ModeleArbreDossiers::IndexDe(const QString& chemin) const {
    return mapFromSource(m_systeme.index(chemin));
}

Qt::ItemFlags ModeleArbreDossiers::flags(const QModelIndex& index) const {
    return QSortFilterProxyModel::flags(index) | Qt::ItemIsUserCheckable;
}

QVariant ModeleArbreDossiers::data(const QModelIndex& index, int role) const {
    if (role != Qt::CheckStateRole || index.column() != 0)
        return QSortFilterProxyModel::data(index, role);
    // Checked when the folder itself is selected, partly checked when only folders below it are,
    // so a collapsed parent still shows that something under it is chosen.
    const std::string chemin = Natif(Chemin(index));
    if (m_selection.ContientChemin(chemin))
        return Qt::Checked;
    return m_selection.ContientSousDossierDe(chemin) ? Qt::PartiallyChecked : Qt::Unchecked;
}

bool ModeleArbreDossiers::setData(const QModelIndex& index, const QVariant& valeur, int role) {
    if (role != Qt::CheckStateRole || index.column() != 0)
        return QSortFilterProxyModel::setData(index, valeur, role);
    const std::string chemin = Natif(Chemin(index));
    // A new check adds the folder together with its subfolders; otherwise the entry for that path
    // is removed.
    if (valeur.value<Qt::CheckState>() == Qt::Checked && !m_selection.ContientChemin(chemin))
        m_selection.Ajouter(SelectionDossiers::EntreeAvecSousDossiers(chemin));
    else
        m_selection.RetirerChemin(chemin);
    return true;
}

bool ModeleArbreDossiers::filterAcceptsRow(int ligne, const QModelIndex& parent) const {
    if (!m_proteger)
        return true;
    // filterAcceptsRow receives source rows and a source parent, so the folder is looked up in
    // m_systeme, not in the proxy.
    const QModelIndex index = m_systeme.index(ligne, 0, parent);
    return !EstDossierProtege(Natif(m_systeme.filePath(index)));
}
