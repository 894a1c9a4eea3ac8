#include "checking/ArbreDossiersCochage.h"

#include "checking/FiltreArbreCochage.h"

#include <QFile>
#include <algorithm>

namespace {

QDir::Filters FiltreDossiers(bool caches) {
    QDir::Filters filtre = QDir::AllDirs | QDir::NoDotAndDotDot;
    if (caches)
        filtre |= QDir::Hidden;
    return filtre;
}

std::string EntreeDe(const std::string& chemin) {
    return chemin == "/" ? std::string("/*") : chemin + "/*";
}

std::string CheminDe(const std::string& entree) {
    const std::string chemin = entree.substr(0, entree.find('*'));
    return chemin.size() > 1 && chemin.back() == '/' ? chemin.substr(0, chemin.size() - 1) : chemin;
}

} // namespace

// m_icones is declared before m_systeme, so it is built first and outlives the model that points
// at it.
ArbreDossiersCochage::ArbreDossiersCochage(const QIcon& iconeDossier, QObject* parent)
    : QSortFilterProxyModel(parent), m_icones(iconeDossier), m_systeme(this) {
    m_systeme.setIconProvider(&m_icones);
    m_systeme.setOptions(QFileSystemModel::DontWatchForChanges |
                         QFileSystemModel::DontUseCustomDirectoryIcons);
    m_systeme.setFilter(FiltreDossiers(false));
    m_systeme.setReadOnly(true);
    m_systeme.setRootPath(QStringLiteral("/"));
    setSourceModel(&m_systeme);
}

void ArbreDossiersCochage::Actualiser(bool afficherCaches,
                                      std::vector<std::string> dossiersRecherches) {
    m_dossiers = std::move(dossiersRecherches);
    // Entries are judged against the new search folders. The filter flags and invalidateFilter
    // then rebuild the visible rows from those folders.
    std::erase_if(m_entrees, [this](const std::string& entree) {
        return !DossierAfficheDansArbre(CheminDe(entree), m_dossiers);
    });
    m_systeme.setFilter(FiltreDossiers(afficherCaches));
    invalidateFilter();
}

bool ArbreDossiersCochage::AfficheCaches() const {
    return m_systeme.filter().testFlag(QDir::Hidden);
}

QString ArbreDossiersCochage::Chemin(const QModelIndex& index) const {
    return m_systeme.filePath(mapToSource(index));
}

QModelIndex ArbreDossiersCochage::IndexDe(const QString& chemin) const {
    return mapFromSource(m_systeme.index(chemin));
}

std::string ArbreDossiersCochage::CheminNatif(const QModelIndex& index) const {
    return QFile::encodeName(Chemin(index)).toStdString();
}

Qt::ItemFlags ArbreDossiersCochage::flags(const QModelIndex& index) const {
    return QSortFilterProxyModel::flags(index) | Qt::ItemIsUserCheckable;
}

QVariant ArbreDossiersCochage::data(const QModelIndex& index, int role) const {
    if (role != Qt::CheckStateRole || index.column() != 0)
        return QSortFilterProxyModel::data(index, role);
    const std::string entree = EntreeDe(CheminNatif(index));
    return std::find(m_entrees.begin(), m_entrees.end(), entree) != m_entrees.end() ? Qt::Checked
                                                                                    : Qt::Unchecked;
}

bool ArbreDossiersCochage::setData(const QModelIndex& index, const QVariant& valeur, int role) {
    if (role != Qt::CheckStateRole || index.column() != 0)
        return QSortFilterProxyModel::setData(index, valeur, role);
    const std::string entree = EntreeDe(CheminNatif(index));
    // Erasing first keeps a single copy of each entry and moves a re-checked folder to the end,
    // which keeps the order of checking; unchecking only erases.
    std::erase(m_entrees, entree);
    if (valeur.value<Qt::CheckState>() == Qt::Checked)
        m_entrees.push_back(entree);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

bool ArbreDossiersCochage::filterAcceptsRow(int ligne, const QModelIndex& parent) const {
    // Here `parent` is already an index of m_systeme, so the row is looked up there directly.
    const QModelIndex index = m_systeme.index(ligne, 0, parent);
    // A folder reached by its path before its attributes are known is
    // judged by its name too: hidden means the name begins with a dot.
    if (!AfficheCaches() && m_systeme.fileName(index).startsWith(QLatin1Char('.')))
        return false;
    return DossierAfficheDansArbre(QFile::encodeName(m_systeme.filePath(index)).toStdString(),
                                   m_dossiers);
}

// Only column 0, the name, is kept; data and setData serve check states on that column alone.
bool ArbreDossiersCochage::filterAcceptsColumn(int colonne, const QModelIndex&) const {
    return colonne == 0;
}
