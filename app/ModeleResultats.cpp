/*
 * Presents ListeResultats as a two-level Qt tree: top rows are group headers and their children
 * are that group's lines. Only groups with at least one announced line are shown, in header order.
 * New lines are not announced one by one. LigneAjoutee queues the group, and a single-shot timer
 * (100 ms by default) publishes queued groups in batches. Every other list change first publishes
 * what is queued, so the view's counts match the list before rows move or go. An index's internal
 * id is 0 for a header, or group + 1 for a line.
 */
#include "app/ModeleResultats.h"

#include "common/Messages.h"

#include <QFont>
#include <algorithm>

namespace {

// Internal id of header indexes; line indexes carry their group plus one, so group 0 never
// collides with this value.
constexpr quintptr Entete = 0;

QString EnTexte(std::string_view texte) {
    // The explicit length means the text need not end with a null byte.
    return QString::fromUtf8(texte.data(), static_cast<qsizetype>(texte.size()));
}

} // namespace

ModeleResultats::ModeleResultats(ListeResultats& liste, QObject* parent)
    : QAbstractItemModel(parent), m_liste(liste) {
    m_liste.DefinirFournisseurIcones(&m_icones);
    m_liste.DefinirObservateur(this);
    m_minuterie.setSingleShot(true);
    m_minuterie.setInterval(100);
    connect(&m_minuterie, &QTimer::timeout, this, &ModeleResultats::Publier);
    Reconstruire();
}

ModeleResultats::~ModeleResultats() {
    // Cleared on destruction, so the list keeps no pointer to this model or to its icon provider.
    m_liste.DefinirObservateur(nullptr);
    m_liste.DefinirFournisseurIcones(nullptr);
}

void ModeleResultats::DefinirIntervallePublication(int millisecondes) {
    // Negative values clamp to 0; at 0 each added line is published at once instead of waiting for
    // the timer.
    m_minuterie.setInterval(std::max(0, millisecondes));
}

void ModeleResultats::ColonneCliquee(int colonne) {
    m_liste.ListView1ColumnClick(colonne);
}

// ---------------------------------------------------------------- structure

void ModeleResultats::Reconstruire() {
    // The tables are indexed by group number and sized to the list's group count, with -1 meaning
    // no header or not visible. Each displayed group's current line count becomes its announced
    // count. Example: headers [4, 1, 7] with 2, 0 and 3 lines give header ranks 0, 1 and 2,
    // visible groups [4, 7], and group 1 hidden.
    const auto nombre = static_cast<size_t>(m_liste.NombreGroupes());
    m_rangEntete.assign(nombre, -1);
    m_rangVisible.assign(nombre, -1);
    m_annoncees.assign(nombre, 0);
    m_groupesVisibles.clear();
    m_groupesEnAttente.clear();
    // Queued groups and the timer are dropped, because the counts just read already include those
    // lines.
    m_minuterie.stop();
    const std::vector<int32_t>& entetes = m_liste.GroupesAffiches();
    for (size_t rang = 0; rang < entetes.size(); ++rang) {
        const int32_t groupe = entetes[rang];
        m_rangEntete[groupe] = static_cast<int32_t>(rang);
        m_annoncees[groupe] = static_cast<int32_t>(m_liste.LignesDuGroupe(groupe).size());
        if (m_annoncees[groupe] > 0) {
            m_rangVisible[groupe] = static_cast<int32_t>(m_groupesVisibles.size());
            m_groupesVisibles.push_back(groupe);
        }
    }
}

bool ModeleResultats::EstVisible(int32_t groupe) const {
    // Negative or out-of-range group numbers count as not visible instead of reading outside the
    // table.
    return groupe >= 0 && static_cast<size_t>(groupe) < m_rangVisible.size() &&
           m_rangVisible[groupe] >= 0;
}

QModelIndex ModeleResultats::IndexGroupe(int32_t groupe, int colonne) const {
    return EstVisible(groupe) ? createIndex(m_rangVisible[groupe], colonne, Entete) : QModelIndex();
}

void ModeleResultats::RenumeroterDepuis(size_t rang) {
    // After an insert or erase, every visible group from rang onward has shifted, so its rank is
    // rewritten.
    for (size_t i = rang; i < m_groupesVisibles.size(); ++i)
        m_rangVisible[m_groupesVisibles[i]] = static_cast<int32_t>(i);
}

// ---------------------------------------------------------------- batches

void ModeleResultats::LigneAjoutee(IdLigne ligne) {
    const int32_t groupe = m_liste.Ligne(ligne).Groupe;
    // Lines of a group without a header never reach the view.
    if (!m_liste.AEntete(groupe))
        return;
    // Only consecutive repeats are merged. For a group added, then another, then the first again,
    // the first is queued twice, and its second publication finds nothing new.
    if (m_groupesEnAttente.empty() || m_groupesEnAttente.back() != groupe)
        m_groupesEnAttente.push_back(groupe);
    // The timer starts only when idle, so the first line of a burst sets the deadline and later
    // lines do not push it back.
    if (m_minuterie.interval() == 0)
        Publier();
    else if (!m_minuterie.isActive())
        m_minuterie.start();
}

void ModeleResultats::Publier() {
    m_minuterie.stop();
    std::vector<int32_t> groupes;
    // The queue is emptied before publishing, so it starts fresh whatever the publication does.
    groupes.swap(m_groupesEnAttente);
    for (int32_t groupe : groupes)
        PublierGroupe(groupe);
}

void ModeleResultats::PublierGroupe(int32_t groupe) {
    // A group whose header no longer exists is skipped.
    if (static_cast<size_t>(groupe) >= m_rangEntete.size() || m_rangEntete[groupe] < 0)
        return;
    const auto reel = static_cast<int32_t>(m_liste.LignesDuGroupe(groupe).size());
    // A group not yet shown becomes a new top row with all its lines already counted, so no child
    // insertion follows for it.
    if (!EstVisible(groupe)) {
        if (reel > 0)
            InsererGroupeVisible(groupe);
        return;
    }
    // Only growth is announced here; removals go through AvantRetrait and ApresRetrait. Example:
    // with 3 announced and 5 in the list, rows 3 to 4 are inserted under the header and 5 becomes
    // the announced count.
    if (reel <= m_annoncees[groupe])
        return;
    beginInsertRows(IndexGroupe(groupe), m_annoncees[groupe], reel - 1);
    m_annoncees[groupe] = reel;
    endInsertRows();
}

void ModeleResultats::InsererGroupeVisible(int32_t groupe) {
    // Searching by header rank keeps visible groups in header order. Example: visible [4, 7] with
    // ranks 0 and 2, and group 1 of rank 1 arriving, gives place 1, so the list becomes [4, 1, 7]
    // with ranks renumbered from 1.
    const auto place = std::lower_bound(
        m_groupesVisibles.begin(), m_groupesVisibles.end(), m_rangEntete[groupe],
        [this](int32_t visible, int32_t rang) { return m_rangEntete[visible] < rang; });
    const auto rang = static_cast<int>(place - m_groupesVisibles.begin());
    // The insertion and renumbering happen between beginInsertRows and endInsertRows, as Qt
    // requires.
    beginInsertRows(QModelIndex(), rang, rang);
    m_groupesVisibles.insert(place, groupe);
    m_annoncees[groupe] = static_cast<int32_t>(m_liste.LignesDuGroupe(groupe).size());
    RenumeroterDepuis(static_cast<size_t>(rang));
    endInsertRows();
}

void ModeleResultats::RetirerGroupeVisible(int32_t groupe) {
    // Removes the group's top row and resets its rank to -1 and its count to 0; reached once the
    // group's last announced line is gone.
    const int rang = m_rangVisible[groupe];
    beginRemoveRows(QModelIndex(), rang, rang);
    m_groupesVisibles.erase(m_groupesVisibles.begin() + rang);
    m_rangVisible[groupe] = -1;
    m_annoncees[groupe] = 0;
    RenumeroterDepuis(static_cast<size_t>(rang));
    endRemoveRows();
}

// ---------------------------------------------------------------- list changes

// Emptying, new headers and many removals at once redo the whole view.
void ModeleResultats::CommencerRemise() {
    // Queued groups are published first; Reconstruire then rereads every count inside the
    // begin/end reset pair.
    Publier();
    beginResetModel();
}

void ModeleResultats::FinirRemise() {
    Reconstruire();
    endResetModel();
}

void ModeleResultats::AvantVidage() {
    CommencerRemise();
}

void ModeleResultats::ApresVidage() {
    FinirRemise();
}

void ModeleResultats::AvantEntetes() {
    CommencerRemise();
}

void ModeleResultats::ApresEntetes() {
    FinirRemise();
}

void ModeleResultats::AvantRetraits() {
    CommencerRemise();
}

void ModeleResultats::ApresRetraits() {
    FinirRemise();
}

void ModeleResultats::AvantTri() {
    // The view is warned of a layout change, then each persistent index's line id is recorded,
    // with -1 for headers, so ApresTri can find where each line went.
    Publier();
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_lignesPersistantes.clear();
    for (const QModelIndex& index : persistentIndexList())
        m_lignesPersistantes.push_back(LigneDe(index));
}

void ModeleResultats::ApresTri() {
    // The i-th persistent index is paired with the i-th recorded line, so no persistent index may
    // be created or destroyed between AvantTri and ApresTri.
    const QModelIndexList avant = persistentIndexList();
    QModelIndexList apres;
    apres.reserve(avant.size());
    for (qsizetype i = 0; i < avant.size(); ++i) {
        const IdLigne ligne = m_lignesPersistantes[static_cast<size_t>(i)];
        // Headers keep their old index. A line no longer shown maps to an invalid index, which
        // drops that persistent index.
        apres.push_back(ligne < 0 ? avant[i] : IndexDe(ligne).siblingAtColumn(avant[i].column()));
    }
    changePersistentIndexList(avant, apres);
    m_lignesPersistantes.clear();
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ModeleResultats::AvantRetrait(IdLigne ligne) {
    // Publishing first makes the announced counts match the list, so the row that IndexDe gives is
    // one the view already knows.
    Publier();
    const QModelIndex index = IndexDe(ligne);
    // A line that is not shown is removed without telling the view. m_retraitVisible carries that
    // fact to ApresRetrait, so the two calls must come in pairs for the same line.
    m_retraitVisible = index.isValid();
    if (m_retraitVisible)
        beginRemoveRows(index.parent(), index.row(), index.row());
}

void ModeleResultats::ApresRetrait(IdLigne ligne) {
    if (!m_retraitVisible)
        return;
    // The removed line's group is read from the list here, so the list must still answer Ligne for
    // it at this point.
    const int32_t groupe = m_liste.Ligne(ligne).Groupe;
    --m_annoncees[groupe];
    endRemoveRows();
    // When the group's last line goes, its header row is removed too, after the child removal has
    // ended.
    if (m_annoncees[groupe] == 0)
        RetirerGroupeVisible(groupe);
}

void ModeleResultats::EnteteReecrite(int32_t groupe) {
    if (EstVisible(groupe))
        emit dataChanged(IndexGroupe(groupe, 0), IndexGroupe(groupe, NombreColonnes - 1));
}

void ModeleResultats::LigneModifiee(IdLigne ligne) {
    const QModelIndex index = IndexDe(ligne);
    if (index.isValid())
        emit dataChanged(index, index.siblingAtColumn(NombreColonnes - 1));
}

// One new layout for the view rather than one dataChanged per group: a tree
// view looks every changed range up among its shown rows, and over 50 000
// expanded groups that took minutes. No row moves, so persistent indexes,
// expanded groups and the selection stay as they are.
void ModeleResultats::CochesModifiees() {
    emit layoutAboutToBeChanged();
    emit layoutChanged();
}

// ---------------------------------------------------------------- lookups

IdLigne ModeleResultats::LigneDe(const QModelIndex& index) const {
    // internalId minus one is the group, and the row is the position among that group's lines. A
    // row beyond the list's current lines gives -1.
    if (!index.isValid() || index.internalId() == Entete)
        return -1;
    const auto groupe = static_cast<int32_t>(index.internalId() - 1);
    const std::span<const IdLigne> lignes = m_liste.LignesDuGroupe(groupe);
    return static_cast<size_t>(index.row()) < lignes.size() ? lignes[index.row()] : -1;
}

int32_t ModeleResultats::GroupeDe(const QModelIndex& index) const {
    if (!index.isValid())
        return -1;
    // For a header the row is its visible rank, mapped back to the group through
    // m_groupesVisibles.
    if (index.internalId() == Entete)
        return m_groupesVisibles[index.row()];
    return static_cast<int32_t>(index.internalId() - 1);
}

QModelIndex ModeleResultats::IndexDe(IdLigne ligne) const {
    if (!m_liste.EstListee(ligne))
        return {};
    const int32_t groupe = m_liste.Ligne(ligne).Groupe;
    if (!EstVisible(groupe))
        return {};
    const int32_t position = m_liste.PositionDansGroupe(ligne);
    // A line still waiting for publication has a position at or beyond the announced count. It
    // gets no index, so the view never sees a row before its insertion has been announced.
    if (position < 0 || position >= m_annoncees[groupe])
        return {};
    return createIndex(position, 0, static_cast<quintptr>(groupe) + 1);
}

// ---------------------------------------------------------------- Qt model

QModelIndex ModeleResultats::index(int row, int column, const QModelIndex& parent) const {
    // hasIndex checks against rowCount, so only announced rows get indexes.
    if (!hasIndex(row, column, parent))
        return {};
    if (!parent.isValid())
        return createIndex(row, column, Entete);
    return createIndex(row, column, static_cast<quintptr>(m_groupesVisibles[parent.row()]) + 1);
}

QModelIndex ModeleResultats::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == Entete)
        return {};
    // The parent is looked up by its current visible rank, so it stays correct after renumbering.
    return IndexGroupe(static_cast<int32_t>(child.internalId() - 1));
}

int ModeleResultats::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return static_cast<int>(m_groupesVisibles.size());
    // Lines have no children, and only column 0 of a header has any.
    if (parent.internalId() != Entete || parent.column() != 0)
        return 0;
    // The announced count, not the list's size, so lines waiting for publication stay out of view.
    return m_annoncees[m_groupesVisibles[parent.row()]];
}

int ModeleResultats::columnCount(const QModelIndex&) const {
    return NombreColonnes;
}

QVariant ModeleResultats::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (index.internalId() == Entete)
        return DonneeEntete(m_groupesVisibles[index.row()], index.column(), role);
    const IdLigne ligne = LigneDe(index);
    return ligne < 0 ? QVariant() : DonneeLigne(ligne, index.column(), role);
}

QVariant ModeleResultats::DonneeEntete(int32_t groupe, int colonne, int role) const {
    if (colonne != 0)
        return {};
    // Headers show text only in column 0, in bold.
    if (role == Qt::DisplayRole)
        return QString::fromStdString(m_liste.TexteEntete(groupe));
    if (role == Qt::FontRole) {
        QFont police;
        police.setBold(true);
        return police;
    }
    return {};
}

QVariant ModeleResultats::DonneeLigne(IdLigne ligne, int colonne, int role) const {
    switch (role) {
    case Qt::DisplayRole:
        switch (colonne) {
        case 0:
            return EnTexte(m_liste.Nom(ligne));
        case 1:
            return QString::fromStdString(m_liste.ModifieLe(ligne));
        case 2:
            return QString::fromStdString(m_liste.TailleTexte(ligne));
        default:
            // Column 3, and any column past it, shows the location.
            return EnTexte(m_liste.Emplacement(ligne));
        }
    case Qt::DecorationRole:
        return colonne == 0 ? QVariant(m_icones.Icone(m_liste.Ligne(ligne).Icone)) : QVariant();
    case Qt::CheckStateRole:
        return colonne == 0 ? QVariant(m_liste.Ligne(ligne).Coche ? Qt::Checked : Qt::Unchecked)
                            : QVariant();
    case Qt::TextAlignmentRole:
        return colonne == 2 ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    default:
        return {};
    }
}

bool ModeleResultats::setData(const QModelIndex& index, const QVariant& value, int role) {
    const IdLigne ligne = LigneDe(index);
    // Only the check box of a line, in column 0, can be edited; headers have none.
    if (ligne < 0 || index.column() != 0 || role != Qt::CheckStateRole)
        return false;
    m_liste.DefinirCoche(ligne, value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

Qt::ItemFlags ModeleResultats::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Headers are enabled but neither selectable nor checkable.
    if (index.internalId() == Entete)
        return Qt::ItemIsEnabled;
    Qt::ItemFlags drapeaux = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (index.column() == 0)
        drapeaux |= Qt::ItemIsUserCheckable;
    return drapeaux;
}

QVariant ModeleResultats::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= NombreColonnes)
        return {};
    if (role == Qt::DisplayRole)
        return QString::fromStdString(TexteFenetre("ListView1.Colonne" + std::to_string(section)));
    if (role == Qt::TextAlignmentRole && section == 2)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}
