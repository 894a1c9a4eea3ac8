/*
 * Builds and drives the mass-checking dialog. The constructor lays out the "Globale" and "Par
 * dossier" tabs and the keep-one-file group, then wires the controls. Button3Click reads the
 * controls into ReglesCochage, snapshots the list with PreparerCochage and hands both to a
 * TCochage worker, while a timer relays the worker's position. The worker's end is posted to the
 * GUI thread, where FinCochage writes the states into the list and enables the windows again.
 * Button5Click unchecks every row directly on the GUI thread.
 */
#include "checking/TForm4.h"

#include "checking/ArbreDossiersCochage.h"
#include "checking/MotsCochage.h"
#include "checking/PlanCochage.h"
#include "checking/ReglesCochage.h"
#include "checking/TCochage.h"
#include "common/Messages.h"
#include "engine/EtatRecherche.h"
#include "results/ListeResultats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// How often the progress window follows a run.
constexpr int kIntervalleSuivi = 100;

// Window texts are looked up under "TForm4." followed by the control's name, for example
// "TForm4.CheckBox2".
QString Legende(const char* nom) {
    return QString::fromStdString(TexteFenetre(std::string("TForm4.") + nom));
}

// Gives the control the same name its texts are looked up under, and returns it, so creating and
// naming fit in one expression.
template <typename Controle> Controle* Nommer(Controle* controle, const char* nom) {
    controle->setObjectName(QString::fromLatin1(nom));
    return controle;
}

QCheckBox* CaseACocher(const char* nom, QWidget* parent) {
    return Nommer(new QCheckBox(Legende(nom), parent), nom);
}

// Each combo box holds exactly two items, with the texts "<name>.0" and "<name>.1". LireRegles
// reads the index 0 or 1 as the choice.
QComboBox* ListeFixe(const char* nom, QWidget* parent) {
    auto* liste = Nommer(new QComboBox(parent), nom);
    for (int i = 0; i < 2; ++i)
        liste->addItem(Legende((std::string(nom) + "." + std::to_string(i)).c_str()));
    liste->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return liste;
}

// Edit boxes start with a program message rather than a window text, and the number picks which
// message.
QLineEdit* Zone(const char* nom, int numeroMessage, QWidget* parent) {
    return Nommer(new QLineEdit(QString::fromStdString(Message(numeroMessage)), parent), nom);
}

QPushButton* Bouton(const char* nom, QWidget* parent) {
    return Nommer(new QPushButton(Legende(nom), parent), nom);
}

// Word and priority texts are handed to the rules as UTF-8 bytes.
std::string Octets(const QLineEdit* zone) {
    return zone->text().toUtf8().toStdString();
}

// Only an empty box is refilled, so text the user typed survives every showing.
void RemplirSiVide(QLineEdit* zone, int numeroMessage) {
    if (zone->text().isEmpty())
        zone->setText(QString::fromStdString(Message(numeroMessage)));
}

} // namespace

TForm4::TForm4(ListeResultats& liste, QWidget* fenetrePrincipale)
    : QDialog(fenetrePrincipale), m_liste(liste), m_principale(fenetrePrincipale) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QString::fromStdString(TexteFenetre("TForm4")));
    setMinimumSize(430, 372);
    setSizeGripEnabled(true);

    auto* disposition = new QVBoxLayout(this);
    PageControl1 = Nommer(new QTabWidget(this), "PageControl1");
    disposition->addWidget(PageControl1, 1);
    // The tabs and the group must exist before the connects below, because those reach CheckBox3,
    // CheckBox8, CheckBox1 and ShellTree1.
    CreerOngletGlobale();
    CreerOngletParDossier();
    CreerGroupeConserver();
    disposition->addWidget(GroupBox3);

    auto* boutons = new QHBoxLayout;
    Button3 = Bouton("Button3", this);
    Button5 = Bouton("Button5", this);
    Button4 = Bouton("Button4", this);
    // Button3 starts a run and answers Enter, Button5 unchecks every row, and Button4 hides the
    // dialog.
    Button3->setDefault(true);
    boutons->addWidget(Button3);
    boutons->addWidget(Button5);
    boutons->addStretch(1);
    boutons->addWidget(Button4);
    disposition->addLayout(boutons);

    connect(CheckBox3, &QCheckBox::toggled, this, &TForm4::CheckBox3Click);
    connect(CheckBox8, &QCheckBox::toggled, this, &TForm4::CheckBox8Click);
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm4::CheckBox1Click);
    connect(ShellTree1, &QTreeView::clicked, this, &TForm4::ShellTree1Click);
    connect(Button3, &QPushButton::clicked, this, &TForm4::Button3Click);
    connect(Button5, &QPushButton::clicked, this, &TForm4::Button5Click);
    connect(Button4, &QPushButton::clicked, this, &TForm4::Button4Click);

    // The timer polls the worker's atomic position every 100 ms. It fires on the GUI thread, so
    // progress signals reach the progress window from there and not from the worker.
    m_suivi.setInterval(kIntervalleSuivi);
    connect(&m_suivi, &QTimer::timeout, this, [this] {
        // Between runs m_cochage is null, and a tick then reports nothing.
        if (m_cochage)
            emit ProgressionAvancee(m_cochage->Position());
    });
}

// The run is stopped and its thread joined while the dialog still exists.
TForm4::~TForm4() {
    m_cochage.reset();
}

void TForm4::CreerOngletGlobale() {
    TabSheet1 = Nommer(new QWidget(PageControl1), "TabSheet1");
    PageControl1->addTab(TabSheet1, Legende("TabSheet1"));
    auto* disposition = new QVBoxLayout(TabSheet1);

    GroupBox1 = Nommer(new QGroupBox(Legende("GroupBox1"), TabSheet1), "GroupBox1");
    auto* cocher = new QVBoxLayout(GroupBox1);
    CheckBox2 = CaseACocher("CheckBox2", GroupBox1);
    CheckBox3 = CaseACocher("CheckBox3", GroupBox1);
    // Edit4 holds the word list of CheckBox3. It starts disabled because that box starts
    // unchecked, and CheckBox3Click keeps the two in step.
    Edit4 = Zone("Edit4", 104, GroupBox1);
    Edit4->setEnabled(false);
    cocher->addWidget(CheckBox2);
    cocher->addWidget(CheckBox3);
    cocher->addWidget(Edit4);

    GroupBox2 = Nommer(new QGroupBox(Legende("GroupBox2"), TabSheet1), "GroupBox2");
    auto* decocher = new QVBoxLayout(GroupBox2);
    CheckBox8 = CaseACocher("CheckBox8", GroupBox2);
    Edit5 = Zone("Edit5", 105, GroupBox2);
    Edit5->setEnabled(false);
    decocher->addWidget(CheckBox8);
    decocher->addWidget(Edit5);

    disposition->addWidget(GroupBox1);
    disposition->addWidget(GroupBox2);
    disposition->addStretch(1);
}

void TForm4::CreerOngletParDossier() {
    TabSheet3 = Nommer(new QWidget(PageControl1), "TabSheet3");
    PageControl1->addTab(TabSheet3, Legende("TabSheet3"));
    auto* disposition = new QVBoxLayout(TabSheet3);

    auto* ligne = new QHBoxLayout;
    ComboBox1 = ListeFixe("ComboBox1", TabSheet3);
    Label2 = Nommer(new QLabel(Legende("Label2"), TabSheet3), "Label2");
    ligne->addWidget(ComboBox1);
    ligne->addWidget(Label2, 1);
    disposition->addLayout(ligne);

    // The folder model serves the tree view below, and LireRegles reads the checked entries from
    // it.
    m_arbre = new ArbreDossiersCochage(style()->standardIcon(QStyle::SP_DirIcon), this);
    ShellTree1 = Nommer(new QTreeView(TabSheet3), "ShellTree1");
    ShellTree1->setModel(m_arbre);
    ShellTree1->setHeaderHidden(true);
    ShellTree1->setUniformRowHeights(true);
    // The root is expanded at once, so the first level shows without a click.
    ShellTree1->expand(m_arbre->IndexDe(QStringLiteral("/")));
    disposition->addWidget(ShellTree1, 1);
}

void TForm4::CreerGroupeConserver() {
    GroupBox3 = Nommer(new QGroupBox(this), "GroupBox3");
    auto* disposition = new QVBoxLayout(GroupBox3);
    Label1 = Nommer(new QLabel(Legende("Label1"), GroupBox3), "Label1");
    CheckBox1 = CaseACocher("CheckBox1", GroupBox3);
    // setChecked runs before the toggled connect, so CheckBox1Click is not called here. The
    // controls it governs start enabled, which matches the checked box.
    CheckBox1->setChecked(true);

    auto* ligne = new QHBoxLayout;
    RadioButton1 = Nommer(new QRadioButton(Legende("RadioButton1"), GroupBox3), "RadioButton1");
    RadioButton1->setChecked(true);
    ComboBox2 = ListeFixe("ComboBox2", GroupBox3);
    ligne->addWidget(RadioButton1);
    ligne->addWidget(ComboBox2);
    ligne->addStretch(1);

    RadioButton2 = Nommer(new QRadioButton(Legende("RadioButton2"), GroupBox3), "RadioButton2");
    Edit3 = Zone("Edit3", 104, GroupBox3);

    disposition->addWidget(Label1);
    disposition->addWidget(CheckBox1);
    disposition->addLayout(ligne);
    disposition->addWidget(RadioButton2);
    disposition->addWidget(Edit3);
}

// Puts the three texts into their boxes. A box left empty is refilled with its default message the
// next time the dialog shows.
void TForm4::ChargerTextes(const TextesCochage& textes) {
    Edit4->setText(QString::fromStdString(textes.Cocher));
    Edit5->setText(QString::fromStdString(textes.Decocher));
    Edit3->setText(QString::fromStdString(textes.Priorite));
}

// The order is check words, uncheck words, priority words, the same order ChargerTextes reads them
// in.
TextesCochage TForm4::Textes() const {
    return {Octets(Edit4), Octets(Edit5), Octets(Edit3)};
}

// Rebuilds the tree from the folders of the current search state, then opens the path to each of
// them.
void TForm4::ActualiserArbre(bool afficherCaches) {
    m_arbre->Actualiser(afficherCaches, m_liste.Etat().DossiersRecherches);
    DeplierDossiersRecherches();
}

// Opens the tree down to each searched folder, so that the folders of the
// result are at hand.
void TForm4::DeplierDossiersRecherches() {
    for (const std::string& entree : m_arbre->DossiersRecherches()) {
        // An entry may carry a wildcard pattern, and only the part before the first "*" is used as
        // the path. With no "*", find gives npos and substr keeps the whole entry.
        const QModelIndex index =
            m_arbre->IndexDe(QFile::decodeName(entree.substr(0, entree.find('*')).c_str()));
        // Only the ancestors are expanded, so the searched folder itself shows but stays closed.
        for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
            ShellTree1->expand(parent);
    }
}

void TForm4::showEvent(QShowEvent* evenement) {
    // FormShow runs before the base handler, so the group's visibility and the texts are set
    // before the dialog first paints.
    FormShow();
    QDialog::showEvent(evenement);
}

void TForm4::FormShow() {
    // The keep-one-file group applies only to duplicates lists, so it is hidden in uniques mode.
    // LireRegles still reads its controls.
    GroupBox3->setVisible(m_liste.Etat().ModeDoublons);
    RemplirSiVide(Edit4, 104);
    RemplirSiVide(Edit5, 105);
    RemplirSiVide(Edit3, 104);
}

void TForm4::CheckBox3Click() {
    Edit4->setEnabled(CheckBox3->isChecked());
}

void TForm4::CheckBox8Click() {
    Edit5->setEnabled(CheckBox8->isChecked());
}

void TForm4::CheckBox1Click() {
    // The five controls for choosing which file to keep follow CheckBox1, while CheckBox1 itself
    // stays enabled.
    const bool actif = CheckBox1->isChecked();
    for (QWidget* controle :
         {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Edit3),
          static_cast<QWidget*>(RadioButton1), static_cast<QWidget*>(RadioButton2),
          static_cast<QWidget*>(ComboBox2)})
        controle->setEnabled(actif);
}

void TForm4::ShellTree1Click() {
    // Repaints the whole visible tree after a click, not just the clicked row.
    ShellTree1->viewport()->update();
}

// Copies the controls by value, so the worker never reads a widget. The word lists are the ones
// Button3Click last split, not a fresh reading of the boxes.
ReglesCochage TForm4::LireRegles() const {
    ReglesCochage regles;
    // Any tab other than TabSheet3 counts as "Globale".
    regles.OngletAffiche = PageControl1->currentWidget() == TabSheet3
                               ? ReglesCochage::Onglet::ParDossier
                               : ReglesCochage::Onglet::Globale;
    regles.ToutCocher = CheckBox2->isChecked();
    regles.CocherParMots = CheckBox3->isChecked();
    regles.MotsCocher = MotsCocher;
    regles.DecocherParMots = CheckBox8->isChecked();
    regles.MotsDecocher = MotsDecocher;
    regles.Dossiers = m_arbre->Entrees();
    // Index 0 of ComboBox1 checks the rows of the chosen folders, and index 1 unchecks them.
    regles.CocherDossiers = ComboBox1->currentIndex() == 0;
    regles.GarderUnFichier = CheckBox1->isChecked();
    regles.ParPriorite = RadioButton2->isChecked();
    // Index 1 keeps the newest file. Any other index, including -1 when nothing is selected, keeps
    // the oldest.
    regles.Garder = ComboBox2->currentIndex() == 1 ? ReglesCochage::Conserver::PlusRecent
                                                   : ReglesCochage::Conserver::PlusAncien;
    regles.TextePriorite = Octets(Edit3);
    return regles;
}

void TForm4::Button3Click() {
    // A click while a worker exists, or on an empty list, does nothing.
    if (m_cochage || m_liste.NombreLignes() == 0)
        return;
    // A list is split again only while its box is checked. An unchecked box leaves its old list
    // here, and the false flag copied by LireRegles keeps that list from being used.
    if (CheckBox3->isChecked())
        MotsCocher = DecouperMots(Octets(Edit4));
    if (CheckBox8->isChecked())
        MotsDecocher = DecouperMots(Octets(Edit5));
    ReglesCochage regles = LireRegles();
    // When no rule can act, nothing is disabled and no worker is made.
    if (!regles.PeutDemarrer(m_liste.NombreLignes()))
        return;
    // The windows are disabled before the worker starts, so nothing can start a search that would
    // empty the store the run reads records from.
    ActiverFenetres(false);
    // The progress window gets message 100, with the row count as its maximum.
    emit ProgressionCommencee(100, m_liste.NombreLignes());
    // The list is left alone until the end: the run works on its own copy of
    // the check states, and the changed rows appear at once when it is over.
    m_cochage = std::make_unique<TCochage>(std::move(regles), PreparerCochage(m_liste), [this] {
        // fin runs on the worker thread. The queued call moves FinCochage onto the GUI thread,
        // where the list and the widgets may be touched.
        QMetaObject::invokeMethod(this, &TForm4::FinCochage, Qt::QueuedConnection);
    });
    // The timer starts only after m_cochage is set, so the first tick finds the worker.
    m_suivi.start();
}

void TForm4::FinCochage() {
    // The timer stops first, so no tick reads a worker that is about to be reset.
    m_suivi.stop();
    if (!m_cochage)
        return;
    // One last report with the final position, since the last tick may have come before the run
    // ended.
    emit ProgressionAvancee(m_cochage->Position());
    // The plan may be read here because fin has come and the worker no longer changes it.
    AppliquerCochage(m_cochage->Plan(), m_liste);
    ActiverFenetres(true);
    emit ProgressionTerminee();
    // The worker is destroyed only after its plan is applied, because Plan() refers into it. Its
    // thread is already past fin, so the join waits only for Execute to return.
    m_cochage.reset();
    emit CochageTermine();
}

void TForm4::ActiverFenetres(bool actives) {
    setEnabled(actives);
    // With no main window, only the dialog is toggled.
    if (m_principale)
        m_principale->setEnabled(actives);
}

// On the GUI thread: every row, in list order, one progress step each; the
// view hears of the change once, at the end.
void TForm4::Button5Click() {
    const std::vector<IdLigne> lignes = m_liste.LignesDansLOrdre();
    const auto nombre = static_cast<int>(lignes.size());
    emit ProgressionCommencee(103, nombre);
    // The progress bar is a few hundred pixels wide: a thousand updates are
    // as many as it can show.
    const int pas = std::max(1, nombre / 1000);
    int position = 0;
    for (IdLigne ligne : lignes) {
        m_liste.DefinirCocheEnSilence(ligne, false);
        if (++position % pas == 0)
            emit ProgressionAvancee(position);
    }
    // The closing report fills the bar when the count is not a multiple of the step. For example,
    // 2999 rows with a step of 2 last report 2998 in the loop.
    emit ProgressionAvancee(nombre);
    emit ProgressionTerminee();
    m_liste.SignalerCochesModifiees();
}

void TForm4::Button4Click() {
    hide();
}
