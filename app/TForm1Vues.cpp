// Construction of the four views and the menu bar of the main window.
#include "app/BarreProgression.h"
#include "app/ModeleArbreDossiers.h"
#include "app/ModeleResultats.h"
#include "app/RadioGroup.h"
#include "app/SelectionDossiers.h"
#include "app/TForm1.h"
#include "common/Messages.h"

#include <QActionGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <algorithm>

namespace {

// Looks up the caption by the control's own name, so one string serves as both the object name and
// the text key.
QString Legende(const char* nom) {
    return QString::fromStdString(TexteFenetre(nom));
}

// Sets the object name from a Latin-1 string and returns the same pointer, so the call can wrap a
// new expression.
template <typename Controle> Controle* Nommer(Controle* controle, const char* nom) {
    controle->setObjectName(QString::fromLatin1(nom));
    return controle;
}

QCheckBox* CaseACocher(const char* nom, QWidget* parent) {
    return Nommer(new QCheckBox(Legende(nom), parent), nom);
}

// Every button is at least 110 px wide. A principal button is bold and marked as the default
// button.
QPushButton* Bouton(const char* nom, QWidget* parent, bool principal) {
    auto* bouton = Nommer(new QPushButton(Legende(nom), parent), nom);
    bouton->setMinimumWidth(110);
    if (principal) {
        QFont police = bouton->font();
        police.setBold(true);
        bouton->setFont(police);
        bouton->setDefault(true);
    }
    return bouton;
}

// A box of at most `chiffres` digits, right-aligned.
QLineEdit* ZoneChiffres(const char* nom, const QString& texte, int chiffres, QWidget* parent) {
    auto* zone = Nommer(new QLineEdit(texte, parent), nom);
    // The pattern [0-9]{0,N} allows an empty box; with chiffres 9, "" through "999999999" are
    // accepted. The validator is parented to the box, so it is freed together with it.
    zone->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(chiffres)), zone));
    // The length limit repeats the digit cap of the pattern.
    zone->setMaxLength(chiffres);
    zone->setAlignment(Qt::AlignRight);
    zone->setFixedWidth(80);
    return zone;
}

QLabel* Etiquette(const char* nom, QWidget* parent) {
    return Nommer(new QLabel(Legende(nom), parent), nom);
}

void Gras(QWidget* controle) {
    QFont police = controle->font();
    police.setBold(true);
    controle->setFont(police);
}

// Adds an action to the menu with the looked-up caption and names it after the key.
QAction* Item(QMenu* menu, const char* nom) {
    return Nommer(menu->addAction(Legende(nom)), nom);
}

// Makes the item checkable and sets its starting check state.
QAction* ItemACocher(QMenu* menu, const char* nom, bool coche) {
    auto* action = Item(menu, nom);
    action->setCheckable(true);
    action->setChecked(coche);
    return action;
}

} // namespace

// Builds the File, Options, Actions and Help menus. New search, Results and Report start disabled,
// and other code enables them.
void TForm1::CreerMenus() {
    Fichier1 = Nommer(menuBar()->addMenu(Legende("Fichier1")), "Fichier1");
    Nouvellerecherche1 = Item(Fichier1, "Nouvellerecherche1");
    Importer1 = Item(Fichier1, "Importer1");
    Fichier1->addSeparator();
    Rsultats1 = Item(Fichier1, "Rsultats1");
    Rapport1 = Item(Fichier1, "Rapport1");
    Fichier1->addSeparator();
    Quitter1 = Item(Fichier1, "Quitter1");
    Nouvellerecherche1->setEnabled(false);
    Rsultats1->setEnabled(false);
    Rapport1->setEnabled(false);

    Options2 = Nommer(menuBar()->addMenu(Legende("Options2")), "Options2");
    // Corbeille starts checked, and SaveSelect and PairfindMC start unchecked.
    Corbeille = ItemACocher(Options2, "Corbeille", true);
    SaveSelect = ItemACocher(Options2, "SaveSelect", false);
    PairfindMC = ItemACocher(Options2, "PairfindMC", false);
    Langage1 = Nommer(Options2->addMenu(Legende("Langage1")), "Langage1");
    Lang0 = ItemACocher(Langage1, "Lang0", true);
    Lang1 = ItemACocher(Langage1, "Lang1", false);
    // A QActionGroup is exclusive by default, so checking one language unchecks the other; Lang0
    // starts checked.
    auto* langues = new QActionGroup(this);
    langues->addAction(Lang0);
    langues->addAction(Lang1);

    Actions1 = Nommer(menuBar()->addMenu(Legende("Actions1")), "Actions1");
    Lesfichierscochs2 = Item(Actions1, "Lesfichierscochs2");
    Lesfichierscochs2->setEnabled(false);
    Lestraiter1 = Item(Actions1, "Lestraiter1");
    Lesenleverdelaliste1 = Item(Actions1, "Lesenleverdelaliste1");
    Actions1->addSeparator();
    Laliste1 = Item(Actions1, "Laliste1");
    Laliste1->setEnabled(false);
    Cochage2 = Item(Actions1, "Cochage2");
    Exporterlaliste1 = Item(Actions1, "Exporterlaliste1");
    // The Actions menu is hidden from the bar, but its actions still exist and can be triggered
    // through their own shortcuts or code.
    Actions1->menuAction()->setVisible(false);

    Aide1 = Nommer(menuBar()->addMenu(Legende("Aide1")), "Aide1");
    AideAstuce1 = Item(Aide1, "AideAstuce1");
    Aide1->addSeparator();
    Misejour1 = Item(Aide1, "Misejour1");
    AmliorerPairfind1 = Item(Aide1, "AmliorerPairfind1");
    Aide1->addSeparator();
    Apropos1 = Item(Aide1, "Apropos1");
}

// Builds the home page as a panel fixed at 586x454: a navy title, two radio groups with their
// first item selected, a hidden criteria box, and a button row kept at the bottom.
void TForm1::CreerAccueil(QWidget* zone) {
    Panel10 = Nommer(new QWidget(zone), "Panel10");
    Panel10->setFixedSize(586, 454);
    auto* disposition = new QVBoxLayout(Panel10);
    disposition->setContentsMargins(8, 8, 8, 8);

    Label10 = Etiquette("Label10", Panel10);
    Label10->setFont(QFont(QStringLiteral("Verdana"), 12));
    Label10->setStyleSheet(QStringLiteral("color: navy;"));
    disposition->addWidget(Label10);

    RadioGroup1 = new RadioGroup(QStringLiteral("RadioGroup1"), Legende("RadioGroup1"),
                                 {Legende("RadioGroup1.0"), Legende("RadioGroup1.1")}, Panel10);
    RadioGroup1->DefinirItemIndex(0);
    disposition->addWidget(RadioGroup1);

    RadioGroup2 = new RadioGroup(
        QStringLiteral("RadioGroup2"), Legende("RadioGroup2"),
        {Legende("RadioGroup2.0"), Legende("RadioGroup2.1"), Legende("RadioGroup2.2")}, Panel10);
    RadioGroup2->DefinirItemIndex(0);
    disposition->addWidget(RadioGroup2);

    GroupBox1 = Nommer(new QGroupBox(Legende("GroupBox1"), Panel10), "GroupBox1");
    auto* criteres = new QGridLayout(GroupBox1);
    criteres->setVerticalSpacing(2);
    // CheckBox5 is checked and disabled, so the user cannot turn it off.
    CheckBox5 = CaseACocher("CheckBox5", GroupBox1);
    CheckBox5->setChecked(true);
    CheckBox5->setEnabled(false);
    CheckBox6 = CaseACocher("CheckBox6", GroupBox1);
    CheckBox6->setChecked(true);
    CheckBox7 = CaseACocher("CheckBox7", GroupBox1);
    // Edit3 starts at 1000 with up to 9 digits and stays disabled until something enables it.
    // PreparerRecherche saves its text to the options file.
    Edit3 = ZoneChiffres("Edit3", QStringLiteral("1000"), 9, GroupBox1);
    Edit3->setEnabled(false);
    Label14 = Etiquette("Label14", GroupBox1);
    CheckBox8 = CaseACocher("CheckBox8", GroupBox1);
    CheckBox10 = CaseACocher("CheckBox10", GroupBox1);
    CheckBox11 = CaseACocher("CheckBox11", GroupBox1);
    criteres->addWidget(CheckBox5, 0, 0, 1, 4);
    criteres->addWidget(CheckBox6, 1, 0, 1, 4);
    // This row is indented 20 px so that it reads as a sub-option of the boxes above it.
    auto* acceleration = new QHBoxLayout;
    acceleration->addSpacing(20);
    acceleration->addWidget(CheckBox7);
    acceleration->addWidget(Edit3);
    acceleration->addWidget(Label14);
    acceleration->addStretch();
    criteres->addLayout(acceleration, 2, 0, 1, 4);
    criteres->addWidget(CheckBox8, 3, 0, 1, 4);
    criteres->addWidget(CheckBox10, 4, 0, 1, 4);
    criteres->addWidget(CheckBox11, 5, 0, 1, 4);
    // The box is hidden but already placed in the layout, so showing it later needs no layout
    // work.
    GroupBox1->setVisible(false);
    disposition->addWidget(GroupBox1);
    // The stretch keeps the button row at the bottom of the fixed-height panel.
    disposition->addStretch();

    auto* boutons = new QHBoxLayout;
    // Button7 starts disabled, and Button8 is the principal button.
    Button7 = Bouton("Button7", Panel10, false);
    Button7->setEnabled(false);
    Button8 = Bouton("Button8", Panel10, true);
    boutons->addWidget(Button7);
    boutons->addStretch();
    boutons->addWidget(Button8);
    disposition->addLayout(boutons);
}

// Builds a two-column grid. On the left is a filter column fixed at 340 px; on the right is the
// folder tree, which takes the extra width. The button row spans both columns.
void TForm1::CreerDossiers(QWidget* zone) {
    Panel2 = Nommer(new QWidget(zone), "Panel2");
    auto* disposition = new QGridLayout(Panel2);

    auto* filtres = new QVBoxLayout;
    auto* protection = new QHBoxLayout;
    CheckBox1 = CaseACocher("CheckBox1", Panel2);
    Gras(CheckBox1);
    // The tool button sits beside CheckBox1 on the same row.
    SpeedButton1 = Nommer(new QToolButton(Panel2), "SpeedButton1");
    SpeedButton1->setText(Legende("SpeedButton1"));
    protection->addWidget(CheckBox1);
    protection->addWidget(SpeedButton1);
    protection->addStretch();
    filtres->addLayout(protection);
    CheckBox4 = CaseACocher("CheckBox4", Panel2);
    filtres->addWidget(CheckBox4);

    GroupBox3 = Nommer(new QGroupBox(Legende("GroupBox3"), Panel2), "GroupBox3");
    auto* tailles = new QGridLayout(GroupBox3);
    CheckBox3 = CaseACocher("CheckBox3", GroupBox3);
    // The two size limits default to 1000 and 10000, with up to 9 digits each.
    Edit2 = ZoneChiffres("Edit2", QStringLiteral("1000"), 9, GroupBox3);
    Label4 = Etiquette("Label4", GroupBox3);
    CheckBox12 = CaseACocher("CheckBox12", GroupBox3);
    Edit5 = ZoneChiffres("Edit5", QStringLiteral("10000"), 9, GroupBox3);
    Label15 = Etiquette("Label15", GroupBox3);
    tailles->addWidget(CheckBox3, 0, 0);
    tailles->addWidget(Edit2, 0, 1);
    tailles->addWidget(Label4, 0, 2);
    tailles->addWidget(CheckBox12, 1, 0);
    tailles->addWidget(Edit5, 1, 1);
    tailles->addWidget(Label15, 1, 2);
    // The boxes and their unit labels start disabled while their check boxes stay usable.
    Edit2->setEnabled(false);
    Label4->setEnabled(false);
    Edit5->setEnabled(false);
    Label15->setEnabled(false);
    filtres->addWidget(GroupBox3);

    CheckBox2 = CaseACocher("CheckBox2", Panel2);
    Gras(CheckBox2);
    filtres->addWidget(CheckBox2);
    GroupBox2 = Nommer(new QGroupBox(Panel2), "GroupBox2");
    auto* extensions = new QVBoxLayout(GroupBox2);
    RadioButton1 = Nommer(new QRadioButton(Legende("RadioButton1"), GroupBox2), "RadioButton1");
    RadioButton2 = Nommer(new QRadioButton(Legende("RadioButton2"), GroupBox2), "RadioButton2");
    RadioButton1->setChecked(true);
    Label1 = Etiquette("Label1", GroupBox2);
    Label1->setWordWrap(true);
    Edit1 = Nommer(new QLineEdit(GroupBox2), "Edit1");
    extensions->addWidget(RadioButton1);
    extensions->addWidget(RadioButton2);
    extensions->addWidget(Label1);
    extensions->addWidget(Edit1);
    // The children are also disabled one by one. Widgets disabled explicitly stay disabled when
    // their parent is enabled again, so enabling GroupBox2 alone does not bring them back.
    GroupBox2->setEnabled(false);
    for (QWidget* controle :
         {static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
          static_cast<QWidget*>(Label1), static_cast<QWidget*>(Edit1)})
        controle->setEnabled(false);
    filtres->addWidget(GroupBox2);
    filtres->addStretch();

    // The layout is placed in its own widget so that the column can have a fixed width; zero
    // margins align it with the grid's edge.
    auto* colonneFiltres = new QWidget(Panel2);
    colonneFiltres->setLayout(filtres);
    colonneFiltres->setFixedWidth(340);
    filtres->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(colonneFiltres, 0, 0);

    // The folder selection is owned by the window rather than the panel, and the tree model is
    // built over that same object.
    ShellLink1 = Nommer(new SelectionDossiers(this), "ShellLink1");
    m_modeleArbre = new ModeleArbreDossiers(*ShellLink1, this);
    ShellTree1 = Nommer(new QTreeView(Panel2), "ShellTree1");
    ShellTree1->setModel(m_modeleArbre);
    // Only column 0, the names, stays visible; the loop starts at 1.
    for (int colonne = 1; colonne < m_modeleArbre->columnCount(); ++colonne)
        ShellTree1->hideColumn(colonne);
    ShellTree1->setHeaderHidden(true);
    ShellTree1->setIndentation(19);
    ShellTree1->setFont(QFont(QStringLiteral("Segoe UI"), 9));
    // The root is the parent of the "/" entry, so "/" itself appears as the top item.
    ShellTree1->setRootIndex(m_modeleArbre->IndexDe(QStringLiteral("/")).parent());
    disposition->addWidget(ShellTree1, 0, 1);

    auto* boutons = new QHBoxLayout;
    Button4 = Bouton("Button4", Panel2, false);
    Button1 = Bouton("Button1", Panel2, true);
    boutons->addWidget(Button4);
    boutons->addStretch();
    boutons->addWidget(Button1);
    disposition->addLayout(boutons, 1, 0, 1, 2);
    // Column 1, the tree, takes all the extra width.
    disposition->setColumnStretch(1, 1);
}

// Builds the report page: a title, a read-only log that takes the spare height, a three-row
// summary table, and a footer with a status text, a hidden progress bar and a button.
void TForm1::CreerRapport(QWidget* zone) {
    Panel1 = Nommer(new QWidget(zone), "Panel1");
    auto* disposition = new QVBoxLayout(Panel1);
    // Label24 takes its caption from the "Panel1" key but is named Label24.
    Label24 = Nommer(new QLabel(Legende("Panel1"), Panel1), "Label24");
    Label24->setFont(QFont(QStringLiteral("Verdana"), 12));
    Label24->setStyleSheet(QStringLiteral("color: navy;"));
    disposition->addWidget(Label24);

    Memo1 = Nommer(new QPlainTextEdit(Panel1), "Memo1");
    Memo1->setReadOnly(true);
    // Lines are not wrapped, so a long path stays on one line and scrolls.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    disposition->addWidget(Memo1, 1);

    ListView2 = Nommer(new QTreeWidget(Panel1), "ListView2");
    ListView2->setColumnCount(3);
    ListView2->setHeaderLabels({Legende("ListView2.Colonne0"), Legende("ListView2.Colonne1"),
                                Legende("ListView2.Colonne2")});
    ListView2->setRootIsDecorated(false);
    ListView2->setSelectionMode(QAbstractItemView::NoSelection);
    // Three fixed rows each show a caption in column 0 and two empty, right-aligned value columns
    // that are filled later.
    for (const char* ligneLegende : {"ListView2.Ligne0", "ListView2.Ligne1", "ListView2.Ligne2"}) {
        const QString legende = Legende(ligneLegende);
        auto* ligne = new QTreeWidgetItem(ListView2, {legende, QString(), QString()});
        ligne->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        ligne->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    ListView2->setColumnWidth(0, 220);
    ListView2->setColumnWidth(1, 120);
    ListView2->setColumnWidth(2, 120);
    // The last column does not stretch, so the three columns keep their set widths.
    ListView2->header()->setStretchLastSection(false);
    // The height fits the header, exactly three rows, the frame on top and bottom, and 4 px more.
    // For example, header 24, row 20 and frame 1 give 24 + 60 + 2 + 4 = 90.
    ListView2->setFixedHeight(ListView2->header()->sizeHint().height() +
                              3 * ListView2->sizeHintForRow(0) + 2 * ListView2->frameWidth() + 4);
    disposition->addWidget(ListView2);

    auto* pied = new QHBoxLayout;
    Label25 = Nommer(new QLabel(Panel1), "Label25");
    Label25->setMinimumWidth(50);
    // An ignored horizontal policy lets long status text be clipped instead of widening the
    // window.
    Label25->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ProgressBar1 = Nommer(new BarreProgression(Panel1), "ProgressBar1");
    // The bar runs from 0 to 1000 and is hidden until it is shown.
    ProgressBar1->DefinirMaximum(1000);
    ProgressBar1->setFixedWidth(200);
    ProgressBar1->setVisible(false);
    Button6 = Bouton("Button6", Panel1, false);
    pied->addWidget(Label25, 1);
    pied->addWidget(ProgressBar1);
    pied->addWidget(Button6);
    disposition->addLayout(pied);
}

// Builds the results page. The tree view shows the grouped model, each group row spans the width
// and stays open, and header clicks go to the model.
void TForm1::CreerResultats(QWidget* zone) {
    Panel3 = Nommer(new QWidget(zone), "Panel3");
    auto* disposition = new QVBoxLayout(Panel3);
    ListView1 = Nommer(new QTreeView(Panel3), "ListView1");
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setUniformRowHeights(true);
    ListView1->setAllColumnsShowFocus(true);
    // Every group stays open, its header across the row.
    ListView1->setRootIsDecorated(false);
    ListView1->setItemsExpandable(false);
    ListView1->setExpandsOnDoubleClick(false);
    // The model is built over the list pointed to by m_liste and is owned by m_modele.
    m_modele = std::make_unique<ModeleResultats>(*m_liste);
    QHeaderView* entetes = ListView1->header();
    entetes->setSectionsClickable(true);
    entetes->setStretchLastSection(true);
    // New top-level rows, the groups, are opened at once, but only while the view shows this
    // model. While the list is detached they are skipped, and AfficherListe opens them all when it
    // attaches the model again.
    connect(m_modele.get(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int premiere, int derniere) {
                if (!parent.isValid() && ListeAffichee())
                    OuvrirGroupes(premiere, derniere);
            });
    const auto toutOuvrir = [this] {
        if (ListeAffichee())
            OuvrirTousLesGroupes();
    };
    // Queued: the view forgets its spans when it takes in a reset itself.
    connect(m_modele.get(), &QAbstractItemModel::modelReset, this, toutOuvrir,
            Qt::QueuedConnection);
    // A layout change, such as a re-sort after a header click, also loses the spans, so every
    // group is opened again, queued as for a reset.
    connect(m_modele.get(), &QAbstractItemModel::layoutChanged, this, toutOuvrir,
            Qt::QueuedConnection);
    AfficherListe();
    // A click on a header section is passed to the model's ColonneCliquee.
    connect(entetes, &QHeaderView::sectionClicked, m_modele.get(),
            &ModeleResultats::ColonneCliquee);
    disposition->addWidget(ListView1);
    // Image2 is placed on the viewport, over the rows, and starts hidden.
    Image2 = Nommer(new QLabel(ListView1->viewport()), "Image2");
    Image2->setVisible(false);
}

// The view shows the list in groups. While a search fills the list the view
// is left without it, so that it does no work per row.
void TForm1::AfficherListe() {
    ListView1->setModel(m_modele.get());
    // Groups are opened before the widths are set; the widths of the first three columns come from
    // ModeleResultats::LargeursColonnes.
    OuvrirTousLesGroupes();
    for (int colonne = 0; colonne < 3; ++colonne)
        ListView1->setColumnWidth(colonne, ModeleResultats::LargeursColonnes[colonne]);
    // The date and time must show whole in the desktop's font.
    ListView1->setColumnWidth(
        1, std::max(ListView1->columnWidth(1), ListView1->fontMetrics().horizontalAdvance(
                                                   QStringLiteral("00/00/0000 00:00:00")) +
                                                   12));
}

// With no model, ListeAffichee is false, so the insert and reset handlers do nothing until
// AfficherListe.
void TForm1::DetacherListe() {
    ListView1->setModel(nullptr);
}

// The view shows the list only when its model is exactly m_modele.
bool TForm1::ListeAffichee() const {
    return ListView1->model() == m_modele.get();
}

// One layout for the whole tree: opening the groups one by one would move
// the view's rows once per group.
void TForm1::OuvrirTousLesGroupes() {
    // With an empty model, OuvrirGroupes(0, -1) runs no iteration.
    ListView1->expandAll();
    OuvrirGroupes(0, m_modele->rowCount() - 1);
}

// Spans each top-level row from premiere to derniere, inclusive, across all columns and expands
// it. The span is set per row because expanding does not set it.
void TForm1::OuvrirGroupes(int premiere, int derniere) {
    for (int ligne = premiere; ligne <= derniere; ++ligne) {
        ListView1->setFirstColumnSpanned(ligne, QModelIndex(), true);
        ListView1->expand(m_modele->index(ligne, 0));
    }
}
