#pragma once

#include <QString>
#include <QStringList>

class QAction;
class QKeyEvent;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QObject;
class QPushButton;
class QWidget;

// The window text of a control, in the interface language.
[[nodiscard]] QString Legende(const char* nom);

// Gives the object its control name.
template <typename Controle> Controle* Nommer(Controle* controle, const char* nom) {
    controle->setObjectName(QString::fromLatin1(nom));
    return controle;
}

// Named controls captioned with their window texts.
[[nodiscard]] QCheckBox* CaseACocher(const char* nom, QWidget* parent);
[[nodiscard]] QLabel* Etiquette(const char* nom, QWidget* parent);
// A default button is bold and answers Enter in its view.
[[nodiscard]] QPushButton* Bouton(const char* nom, QWidget* parent, bool parDefaut);
// A box of at most ChiffresMax digits, right-aligned.
[[nodiscard]] QLineEdit* ZoneChiffres(const char* nom, const QString& texte, QWidget* parent);
void Gras(QWidget* controle);
// Enter anywhere in a view presses its default button: true when it did.
bool PresserParEntree(const QKeyEvent& evenement, QPushButton& parDefaut);
[[nodiscard]] QAction* Item(QMenu* menu, const char* nom);
[[nodiscard]] QAction* ItemACocher(QMenu* menu, const char* nom, bool coche);
// "desc|*.ext|desc|*.ext" as the file dialog's filters "desc (*.ext)".
[[nodiscard]] QStringList FiltresDialogue(const QString& filtre);
