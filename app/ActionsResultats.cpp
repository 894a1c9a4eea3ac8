/*
 * Wires the results list's commands to ListeResultats. The constructor builds the context menu,
 * the picture preview and two replaceable hooks, one for choosing a folder and one for opening a
 * path, then connects the list's context-menu request, click, double-click and key events. Every
 * command starts from LigneSelectionnee, which turns the view's current or first selected row into
 * a list row id, and does nothing when it gives -1. Commands that remove many rows run inside
 * SansPeindre, so painting is suspended before the change and resumed after it.
 */
#include "app/ActionsResultats.h"

#include "app/ApercuImage.h"
#include "app/Controles.h"
#include "app/Messagerie.h"
#include "app/ModeleResultats.h"
#include "app/SessionRecherche.h"
#include "app/SuiviChargement.h"
#include "app/TForm1.h"
#include "app/Textes.h"
#include "app/VueResultats.h"
#include "checking/TForm7.h"
#include "platform/OuvertureBureau.h"
#include "results/ActionsListe.h"
#include "results/ListeResultats.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTreeView>

namespace {

// Decodes a byte path into a QString with Qt's file-name decoding; ChoisirDossierDuBureau applies
// the reverse encoding, so a path survives the round trip.
QString TexteChemin(const std::string& chemin) {
    return QFile::decodeName(QByteArray::fromStdString(chemin));
}

std::optional<std::string> ChoisirDossierDuBureau(QWidget* parent, const QString& titre,
                                                  const std::string& depart) {
    const QString dossier = QFileDialog::getExistingDirectory(parent, titre, TexteChemin(depart));
    // Cancelling the dialog gives an empty string, which becomes no choice rather than an empty
    // path.
    if (dossier.isEmpty())
        return std::nullopt;
    return QFile::encodeName(dossier).toStdString();
}

} // namespace

ActionsResultats::ActionsResultats(TForm1& fenetre) : QObject(&fenetre), m_fenetre(fenetre) {
    VueResultats& vue = m_fenetre.Resultats();
    CreerMenu();
    // The preview is placed in the list's viewport, so its position and the mouse moves it counts
    // use the viewport's coordinates.
    m_apercu = new ApercuImage(*vue.Image2, *vue.ListView1->viewport());
    // These are only defaults: both hooks are public std::function members and can be replaced
    // after construction.
    ChoisirDossier = [this](const QString& titre, const std::string& depart) {
        return ChoisirDossierDuBureau(&m_fenetre, titre, depart);
    };
    Ouvrir = [](const std::string& chemin) { OuvrirAvecLeBureau(chemin); };

    QTreeView* liste = vue.ListView1;
    // With CustomContextMenu the view shows no menu of its own and emits
    // customContextMenuRequested with a position in viewport coordinates.
    liste->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(liste, &QWidget::customContextMenuRequested, this,
            &ActionsResultats::ListView1ContextPopup);
    connect(liste, &QAbstractItemView::doubleClicked, this, &ActionsResultats::Executer1Click);
    connect(liste, &QAbstractItemView::clicked, this, &ActionsResultats::ListView1Click);
    // The filter sees Enter and Delete on the list before the view handles them; see eventFilter.
    liste->installEventFilter(this);
}

void ActionsResultats::CreerMenu() {
    // Item names each entry and takes its caption from the window texts under that same name.
    PopupMenu1 = Nommer(new QMenu(m_fenetre.Resultats().ListView1), "PopupMenu1");
    Lefichier1 = Item(PopupMenu1, "Lefichier1");
    // Lefichier1 and LeGroupe1 are disabled and never connected, so they only show a caption.
    Lefichier1->setEnabled(false);
    Executer1 = Item(PopupMenu1, "Executer1");
    Ouvrirlerpertoire1 = Item(PopupMenu1, "Ouvrirlerpertoire1");
    Supprimer1 = Item(PopupMenu1, "Supprimer1");
    Enlevercefichier1 = Item(PopupMenu1, "Enlevercefichier1");
    N1 = Nommer(PopupMenu1->addSeparator(), "N1");
    LeGroupe1 = Item(PopupMenu1, "LeGroupe1");
    LeGroupe1->setEnabled(false);
    Cocherlegroupe1 = Item(PopupMenu1, "Cocherlegroupe1");
    Dcocherlegroupe1 = Item(PopupMenu1, "Dcocherlegroupe1");
    Enlevercegroupe1 = Item(PopupMenu1, "Enlevercegroupe1");

    connect(Executer1, &QAction::triggered, this, &ActionsResultats::Executer1Click);
    connect(Ouvrirlerpertoire1, &QAction::triggered, this,
            &ActionsResultats::Ouvrirlerpertoire1Click);
    connect(Supprimer1, &QAction::triggered, this, &ActionsResultats::Supprimer1Click);
    connect(Enlevercefichier1, &QAction::triggered, this,
            &ActionsResultats::Enlevercefichier1Click);
    connect(Cocherlegroupe1, &QAction::triggered, this, &ActionsResultats::Cocherlegroupe1Click);
    connect(Dcocherlegroupe1, &QAction::triggered, this, &ActionsResultats::Dcocherlegroupe1Click);
    connect(Enlevercegroupe1, &QAction::triggered, this, &ActionsResultats::Enlevercegroupe1Click);
}

IdLigne ActionsResultats::LigneSelectionnee() const {
    const QTreeView* liste = m_fenetre.Resultats().ListView1;
    const QItemSelectionModel* selection = liste->selectionModel();
    if (selection == nullptr)
        return -1;
    // The current index is used only when its row is also selected. Otherwise the first selected
    // row is used, or an invalid index when nothing is selected.
    QModelIndex index = liste->currentIndex();
    if (!index.isValid() || !selection->isRowSelected(index.row(), index.parent())) {
        const QModelIndexList lignes = selection->selectedRows();
        index = lignes.isEmpty() ? QModelIndex() : lignes.first();
    }
    const IdLigne ligne = m_fenetre.Resultats().Modele().LigneDe(index);
    // LigneDe can give a row that is not a listed file. EstListee turns that case into -1, so
    // callers only test for a negative value.
    return m_fenetre.Session().Liste().EstListee(ligne) ? ligne : -1;
}

void ActionsResultats::Executer1Click() {
    const IdLigne ligne = LigneSelectionnee();
    if (ligne >= 0)
        Ouvrir(m_fenetre.Session().Liste().CheminComplet(ligne));
}

void ActionsResultats::Ouvrirlerpertoire1Click() {
    const IdLigne ligne = LigneSelectionnee();
    if (ligne >= 0)
        Ouvrir(std::string(m_fenetre.Session().Liste().Emplacement(ligne)));
}

void ActionsResultats::Supprimer1Click() {
    const IdLigne ligne = LigneSelectionnee();
    if (ligne < 0)
        return;
    ListeResultats& liste = m_fenetre.Session().Liste();
    // The full path is read before the row is handled, so the failure message can still name it.
    const std::string chemin = liste.CheminComplet(ligne);
    // Hidden first, as the preview may be showing the very file being deleted.
    m_apercu->Cacher();
    // The third argument is the check state of the Corbeille menu item. Only the Echec outcome
    // shows message 21 followed by the path.
    if (SupprimerFichierDeLigne(liste, ligne, m_fenetre.Menus().Corbeille->isChecked()) ==
        IssueSuppression::Echec)
        AfficherMessage(&m_fenetre, Texte(21) + TexteChemin(chemin));
}

void ActionsResultats::Enlevercefichier1Click() {
    const IdLigne ligne = LigneSelectionnee();
    if (ligne >= 0)
        m_fenetre.Session().Liste().RetirerLigne(ligne);
}

void ActionsResultats::Cocherlegroupe1Click() {
    const IdLigne ligne = LigneSelectionnee();
    if (ligne >= 0)
        CocherGroupe(m_fenetre.Session().Liste(), ligne);
}

void ActionsResultats::Dcocherlegroupe1Click() {
    const IdLigne ligne = LigneSelectionnee();
    if (ligne >= 0)
        DecocherGroupe(m_fenetre.Session().Liste(), ligne);
}

void ActionsResultats::Enlevercegroupe1Click() {
    const IdLigne ligne = LigneSelectionnee();
    if (ligne >= 0)
        SansPeindre([&] { RetirerGroupeDeLigne(m_fenetre.Session().Liste(), ligne); });
}

void ActionsResultats::Enleverlesfichierscochsdelaliste1Click() {
    // Removing every checked row can touch many rows, so painting is suspended for the whole
    // change.
    SansPeindre([this] { RetirerLignesCochees(m_fenetre.Session().Liste()); });
}

void ActionsResultats::Lestraiter1Click() {
    m_apercu->Cacher();
    // The tracker and the hooks live in this frame. TForm7 runs modally inside exec, so they
    // outlive its use.
    SuiviChargement suivi(&m_fenetre, 205);
    LiensTraitement liens;
    liens.Afficher = [this](const QString& texte) { AfficherMessage(&m_fenetre, texte); };
    // Copies the current hook, so a folder chooser set after construction reaches the dialog too.
    liens.ChoisirDossier = ChoisirDossier;
    liens.PeindreListe = [this](bool peindre) {
        if (peindre)
            m_fenetre.Resultats().ReprendreListe();
        else
            m_fenetre.Resultats().SuspendreListe();
    };
    TForm7 dialogue(&m_fenetre, m_fenetre.Session().Liste(), suivi, DossierDestination, liens);
    dialogue.exec();
}

void ActionsResultats::ListView1Click() {
    const IdLigne ligne = LigneSelectionnee();
    if (ligne < 0)
        return;
    const ListeResultats& liste = m_fenetre.Session().Liste();
    QWidget* zone = m_fenetre.Resultats().ListView1->viewport();
    // The pointer is read when the click is handled and mapped into viewport coordinates, where
    // the preview is placed. Nom is copied because Afficher takes a std::string for its extension
    // test.
    m_apercu->Afficher(liste.CheminComplet(ligne), std::string(liste.Nom(ligne)),
                       zone->mapFromGlobal(QCursor::pos()));
}

void ActionsResultats::ListView1ContextPopup(const QPoint& position) {
    if (LigneSelectionnee() < 0)
        return;
    // The group entries, and the separator above them, are shown only when the session is in
    // duplicates mode.
    const bool doublons = m_fenetre.Session().Etat().ModeDoublons;
    for (QAction* item : {N1, LeGroupe1, Cocherlegroupe1, Dcocherlegroupe1, Enlevercegroupe1})
        item->setVisible(doublons);
    // popup does not block. The position arrives in viewport coordinates, while the menu needs
    // global ones.
    PopupMenu1->popup(m_fenetre.Resultats().ListView1->viewport()->mapToGlobal(position));
}

// The list also sends events while the window is being destroyed, when its
// results view is no longer one: the view is only looked at for a key.
bool ActionsResultats::eventFilter(QObject* objet, QEvent* evenement) {
    // Enter acts like a double click and Delete like the menu's delete entry; any other key goes
    // on to the view.
    if (evenement->type() == QEvent::KeyPress && objet == m_fenetre.Resultats().ListView1) {
        const int touche = static_cast<QKeyEvent*>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            Executer1Click();
            // Returning true consumes the key, so the view does not also act on it.
            return true;
        }
        if (touche == Qt::Key_Delete) {
            Supprimer1Click();
            // Asks for a repaint so the list shows the outcome of the delete.
            m_fenetre.Resultats().ListView1->viewport()->update();
            return true;
        }
    }
    // Every event not handled above reaches the view unchanged.
    return QObject::eventFilter(objet, evenement);
}

void ActionsResultats::SansPeindre(const std::function<void()>& changement) {
    m_fenetre.Resultats().SuspendreListe();
    changement();
    m_fenetre.Resultats().ReprendreListe();
}
