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

// A Yes/No question box over the parent: true for Yes. With no display the
// question goes to standard error and the answer is No, so nothing is done
// that nobody agreed to.
[[nodiscard]] bool PoserQuestion(QWidget* parent, const QString& texte, const QString& titre);

// Tests answer the questions here instead; an empty function restores the boxes.
void RedirigerQuestions(std::function<bool(const QString& texte, const QString& titre)> repondeur);
