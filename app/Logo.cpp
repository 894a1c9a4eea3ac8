#include "app/Logo.h"

#include <QLinearGradient>
#include <QPainter>

// Paints the banner in code: a rounded gradient background, two overlapping sheets standing for a
// file and its copy, and the program's name in bold white on the right.
QPixmap Logo() {
    QPixmap image(450, 60);
    image.fill(Qt::white);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);

    QLinearGradient fond(0, 0, 450, 0);
    fond.setColorAt(0, QColor(0x1f, 0x3a, 0x93));
    fond.setColorAt(1, QColor(0x5b, 0x9b, 0xd5));
    peintre.setBrush(fond);
    peintre.setPen(Qt::NoPen);
    // Inset by one pixel, so the antialiased rounded edge stays inside the 450 × 60 image.
    peintre.drawRoundedRect(QRectF(1, 1, 448, 58), 8, 8);

    // Two overlapping sheets: a file and its copy.
    peintre.setBrush(QColor(255, 255, 255, 150));
    // The back sheet is half-transparent. The front one is drawn afterwards, offset by 8 and 6
    // pixels, so it covers part of the back sheet.
    peintre.drawRoundedRect(QRectF(14, 10, 26, 34), 3, 3);
    peintre.setBrush(Qt::white);
    peintre.drawRoundedRect(QRectF(22, 16, 26, 34), 3, 3);

    QFont titre(QStringLiteral("Verdana"));
    titre.setPixelSize(30);
    titre.setBold(true);
    peintre.setFont(titre);
    peintre.setPen(Qt::white);
    peintre.drawText(QRectF(62, 0, 380, 60), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("Pairfind"));
    return image;
}
