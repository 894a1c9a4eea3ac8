#include "app/VueResultats.h"

#include "app/Controles.h"
#include "app/ModeleResultats.h"
#include "results/TexteDateDos.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The widest date the column may show in the user's formats: the 28th of
// every month at 10:58:58 and 23:58:58 (names of months and AM/PM differ).
int LargeurDates(const QFontMetrics& mesures) {
    int largeur = 0;
    for (uint32_t mois = 1; mois <= 12; ++mois)
        for (const uint32_t heure : {10u, 23u}) {
            const uint32_t date = ((2028u - 1980u) << 9) | (mois << 5) | 28u;
            const uint32_t temps = (heure << 11) | (58u << 5) | 29u;
            const std::string texte = TexteDateDos(static_cast<int32_t>((date << 16) | temps));
            largeur =
                std::max(largeur, mesures.horizontalAdvance(QString::fromStdString(texte)));
        }
    return largeur;
}

} // namespace

VueResultats::VueResultats(ModeleResultats& modele, QWidget* parent)
    : QWidget(parent), m_modele(modele) {
    setObjectName(QStringLiteral("Panel3"));
    auto* disposition = new QVBoxLayout(this);
    ListView1 = Nommer(new QTreeView(this), "ListView1");
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    // Every group stays open, its header across the row.
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setExpandsOnDoubleClick(false);
    QHeaderView* entetes = ListView1->header();
    entetes->setSectionsClickable(true);
    entetes->setStretchLastSection(true);
    connect(&m_modele, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int premiere, int derniere) {
                if (!parent.isValid() && ListeAffichee())
                    OuvrirGroupes(premiere, derniere);
            });
    const auto toutOuvrir = [this] {
        if (ListeAffichee())
            OuvrirTousLesGroupes();
    };
    // Queued: the view forgets its spans when it takes in a reset itself.
    connect(&m_modele, &QAbstractItemModel::modelReset, this, toutOuvrir, Qt::QueuedConnection);
    connect(&m_modele, &QAbstractItemModel::layoutChanged, this, toutOuvrir, Qt::QueuedConnection);
    AfficherListe();
    connect(entetes, &QHeaderView::sectionClicked, &m_modele, &ModeleResultats::ColonneCliquee);
    disposition->addWidget(ListView1);
    Image2 = Nommer(new QLabel(ListView1->viewport()), "Image2");
    Image2->setVisible(false);
}

void VueResultats::AfficherListe() {
    ListView1->setModel(&m_modele);
    OuvrirTousLesGroupes();
    for (int colonne = 0; colonne < 3; ++colonne)
        ListView1->setColumnWidth(colonne, ModeleResultats::LargeursColonnes[colonne]);
    // The date and time must show whole in the desktop's font and formats.
    ListView1->setColumnWidth(1, std::max(ListView1->columnWidth(1),
                                          LargeurDates(ListView1->fontMetrics()) + 12));
}

bool VueResultats::ListeAffichee() const {
    return ListView1->model() == &m_modele;
}

// One layout for the whole tree: opening the groups one by one would move
// the view's rows once per group.
void VueResultats::OuvrirTousLesGroupes() {
    ListView1->expandAll();
    OuvrirGroupes(0, m_modele.rowCount() - 1);
}

void VueResultats::OuvrirGroupes(int premiere, int derniere) {
    for (int ligne = premiere; ligne <= derniere; ++ligne) {
        ListView1->setFirstColumnSpanned(ligne, QModelIndex(), true);
        ListView1->expand(m_modele.index(ligne, 0));
    }
}

void VueResultats::SuspendreListe() {
    ListView1->setUpdatesEnabled(false);
}

void VueResultats::ReprendreListe() {
    ListView1->setUpdatesEnabled(true);
}
