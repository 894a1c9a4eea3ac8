#include "platform/OuvertureBureau.h"

#include <QByteArray>
#include <QDesktopServices>
#include <QUrl>

std::string AdresseFichier(const std::string& chemin) {
    // Only "/" is exempted beyond the unreserved characters, so every other byte, including
    // non-ASCII ones, is encoded.
    return "file://" + QByteArray::fromStdString(chemin).toPercentEncoding("/").toStdString();
}

bool OuvrirAvecLeBureau(const std::string& chemin) {
    if (chemin.empty())
        return false;
    const QUrl adresse =
        QUrl::fromEncoded(QByteArray::fromStdString(AdresseFichier(chemin)), QUrl::StrictMode);
    return adresse.isValid() && QDesktopServices::openUrl(adresse);
}
