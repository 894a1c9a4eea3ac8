#include "app/Messagerie.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

namespace {

std::function<void(const QString&)>& Recepteur() {
    static std::function<void(const QString&)> recepteur;
    return recepteur;
}

} // namespace

void AfficherMessage(QWidget* parent, const QString& texte) {
    if (Recepteur()) {
        Recepteur()(texte);
    } else if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::fprintf(stderr, "%s\n", texte.toLocal8Bit().constData());
        std::fflush(stderr);
    } else {
        QMessageBox::information(parent, QGuiApplication::applicationDisplayName(), texte);
    }
}

void RedirigerMessages(std::function<void(const QString&)> recepteur) {
    Recepteur() = std::move(recepteur);
}
