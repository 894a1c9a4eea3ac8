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
