/*
 * Sets a widget's Window colour and turns auto-fill on, so that colour is actually painted.
 */
#include "app/Fond.h"

#include <QWidget>

void PeindreFond(QWidget* controle, const QColor& couleur) {
    controle->setAutoFillBackground(true);
    QPalette palette = controle->palette();
    palette.setColor(QPalette::Window, couleur);
    controle->setPalette(palette);
}
