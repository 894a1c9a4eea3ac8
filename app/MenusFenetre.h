#pragma once

class QAction;
class QMenu;
class QMenuBar;

// The main window's menu bar, item by item. Each feature connects its
// handler to its item (`connect(menus.Cochage2, &QAction::triggered, ...)`).
struct MenusFenetre {
    // Fills the menu bar; the items are children of their menus, named.
    explicit MenusFenetre(QMenuBar& barre);

    QMenu* Fichier1 = nullptr;
    QAction* Nouvellerecherche1 = nullptr;
    QAction* Importer1 = nullptr;
    QAction* Rsultats1 = nullptr;
    QAction* Rapport1 = nullptr;
    QAction* Quitter1 = nullptr;
    QMenu* Options2 = nullptr;
    QAction* Corbeille = nullptr;
    QAction* SaveSelect = nullptr;
    QAction* PairfindMC = nullptr;
    QMenu* Langage1 = nullptr;
    QAction* Lang0 = nullptr;
    QAction* Lang1 = nullptr;
    QMenu* Actions1 = nullptr;
    QAction* Lesfichierscochs2 = nullptr;
    QAction* Lestraiter1 = nullptr;
    QAction* Lesenleverdelaliste1 = nullptr;
    QAction* Laliste1 = nullptr;
    QAction* Cochage2 = nullptr;
    QAction* Exporterlaliste1 = nullptr;
    QMenu* Aide1 = nullptr;
    QAction* AideAstuce1 = nullptr;
    QAction* Misejour1 = nullptr;
    QAction* AmliorerPairfind1 = nullptr;
    QAction* Apropos1 = nullptr;
};
