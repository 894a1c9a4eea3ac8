/*
 * Small factories for the windows' controls. Each takes a name, uses it both as the object name
 * through Nommer and as the key of its caption in the window texts, and applies shared styling.
 * The file also holds the rule that Enter presses the default button, and the conversion of a
 * pipe-separated filter into file-dialog filters.
 */
#include "app/Controles.h"

#include "common/Messages.h"
#include "engine/ChoixRecherche.h"

#include <QAction>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpressionValidator>

QString Legende(const char* nom) {
    return QString::fromStdString(TexteFenetre(nom));
}

QCheckBox* CaseACocher(const char* nom, QWidget* parent) {
    return Nommer(new QCheckBox(Legende(nom), parent), nom);
}

QLabel* Etiquette(const char* nom, QWidget* parent) {
    return Nommer(new QLabel(Legende(nom), parent), nom);
}

QPushButton* Bouton(const char* nom, QWidget* parent, bool parDefaut) {
    auto* bouton = Nommer(new QPushButton(Legende(nom), parent), nom);
    bouton->setMinimumWidth(110);
    if (parDefaut) {
        Gras(bouton);
        bouton->setDefault(true);
    }
    return bouton;
}

QLineEdit* ZoneChiffres(const char* nom, const QString& texte, QWidget* parent) {
    auto* zone = Nommer(new QLineEdit(texte, parent), nom);
    // The validator and the length cap both use ChiffresMax, so the field accepts only digits, up
    // to that many, or nothing.
    const auto chiffres = static_cast<int>(ChiffresMax);
    zone->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(chiffres)), zone));
    zone->setMaxLength(chiffres);
    zone->setAlignment(Qt::AlignRight);
    zone->setFixedWidth(80);
    return zone;
}

void Gras(QWidget* controle) {
    QFont police = controle->font();
    police.setBold(true);
    controle->setFont(police);
}

QAction* Item(QMenu* menu, const char* nom) {
    return Nommer(menu->addAction(Legende(nom)), nom);
}

QAction* ItemACocher(QMenu* menu, const char* nom, bool coche) {
    auto* action = Item(menu, nom);
    action->setCheckable(true);
    action->setChecked(coche);
    return action;
}

bool PresserParEntree(const QKeyEvent& evenement, QPushButton& parDefaut) {
    // When the default button is disabled the key is left unhandled, and false lets the caller
    // pass it on.
    if ((evenement.key() != Qt::Key_Return && evenement.key() != Qt::Key_Enter) ||
        !parDefaut.isEnabled())
        return false;
    parDefaut.click();
    return true;
}

QStringList FiltresDialogue(const QString& filtre) {
    const QStringList morceaux = filtre.split(QLatin1Char('|'));
    QStringList filtres;
    // Pieces are read in pairs, caption then pattern, and an odd trailing piece is dropped.
    // Example: "Texte|*.txt|Tout|*.*" gives "Texte (*.txt)" and "Tout (*.*)".
    for (int i = 0; i + 1 < morceaux.size(); i += 2)
        filtres << morceaux[i] + QStringLiteral(" (") + morceaux[i + 1] + QLatin1Char(')');
    return filtres;
}
