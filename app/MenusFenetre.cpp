#include "app/MenusFenetre.h"

#include "app/Controles.h"

#include <QActionGroup>
#include <QMenuBar>

// Fills the menu bar with four menus in a fixed order, each menu and item getting its caption and
// object name from the same key. Several items start disabled and the whole third menu starts
// hidden, so other code must enable or show them before they can be used.
MenusFenetre::MenusFenetre(QMenuBar& barre) {
    Fichier1 = Nommer(barre.addMenu(Legende("Fichier1")), "Fichier1");
    Nouvellerecherche1 = Item(Fichier1, "Nouvellerecherche1");
    Importer1 = Item(Fichier1, "Importer1");
    Fichier1->addSeparator();
    Rsultats1 = Item(Fichier1, "Rsultats1");
    Rapport1 = Item(Fichier1, "Rapport1");
    Fichier1->addSeparator();
    Quitter1 = Item(Fichier1, "Quitter1");
    // These three file items stay greyed out until enabled elsewhere.
    Nouvellerecherche1->setEnabled(false);
    Rsultats1->setEnabled(false);
    Rapport1->setEnabled(false);

    Options2 = Nommer(barre.addMenu(Legende("Options2")), "Options2");
    Corbeille = ItemACocher(Options2, "Corbeille", true);
    SaveSelect = ItemACocher(Options2, "SaveSelect", false);
    PairfindMC = ItemACocher(Options2, "PairfindMC", false);
    Langage1 = Nommer(Options2->addMenu(Legende("Langage1")), "Langage1");
    // Lang0 starts as the checked language.
    Lang0 = ItemACocher(Langage1, "Lang0", true);
    Lang1 = ItemACocher(Langage1, "Lang1", false);
    // A QActionGroup is exclusive by default, so checking one language unchecks the other. The
    // group is owned by the language menu.
    auto* langues = new QActionGroup(Langage1);
    langues->addAction(Lang0);
    langues->addAction(Lang1);

    Actions1 = Nommer(barre.addMenu(Legende("Actions1")), "Actions1");
    Lesfichierscochs2 = Item(Actions1, "Lesfichierscochs2");
    Lesfichierscochs2->setEnabled(false);
    Lestraiter1 = Item(Actions1, "Lestraiter1");
    Lesenleverdelaliste1 = Item(Actions1, "Lesenleverdelaliste1");
    Actions1->addSeparator();
    Laliste1 = Item(Actions1, "Laliste1");
    Laliste1->setEnabled(false);
    Cochage2 = Item(Actions1, "Cochage2");
    Exporterlaliste1 = Item(Actions1, "Exporterlaliste1");
    // Only the menu's entry in the bar is hidden; its items still exist and can be connected or
    // triggered.
    Actions1->menuAction()->setVisible(false);

    Aide1 = Nommer(barre.addMenu(Legende("Aide1")), "Aide1");
    AideAstuce1 = Item(Aide1, "AideAstuce1");
    Aide1->addSeparator();
    Misejour1 = Item(Aide1, "Misejour1");
    AmliorerPairfind1 = Item(Aide1, "AmliorerPairfind1");
    Aide1->addSeparator();
    Apropos1 = Item(Aide1, "Apropos1");
}
