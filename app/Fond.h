#pragma once

#include <QColor>

class QWidget;

// The plain background the program's windows have (white for the main window,
// the About box and the progress window).
void PeindreFond(QWidget* controle, const QColor& couleur);
