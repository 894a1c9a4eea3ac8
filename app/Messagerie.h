#pragma once

#include <QString>
#include <functional>

class QWidget;

// Shows an information box over the parent; with no display (offscreen
// platform) the text goes to standard error instead, so an unattended run
// never waits for a click nobody can give.
void AfficherMessage(QWidget* parent, const QString& texte);

// Tests route the messages here instead; an empty function restores the boxes.
void RedirigerMessages(std::function<void(const QString&)> recepteur);

// A yes/no box with the information icon over the parent; true for "yes".
// With no display the question goes to standard error and the answer is
// "no", which changes nothing.
[[nodiscard]] bool PoserQuestion(QWidget* parent, const QString& titre, const QString& texte);

// Tests answer the questions here instead; an empty function restores the boxes.
void RedirigerQuestions(std::function<bool(const QString& titre, const QString& texte)> repondeur);
