/*
 * Shows a scaled picture in a label over the results list and hides it on demand or after mouse
 * moves. Afficher checks the extension, decodes the file (at reduced size when it is large), sizes
 * the label with TailleApercu and places it with Position. The event filter on the zone counts
 * mouse moves while the label is visible. m_mouvements is reset by every show and hide.
 */
#include "app/ApercuImage.h"

#include "platform/MinusculesLocales.h"

#include <QEvent>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <algorithm>

namespace {

constexpr int kCoteMin = 100;
constexpr int kCoteMax = 400;

} // namespace

ApercuImage::ApercuImage(QLabel& image, QWidget& zone)
    : QObject(&image), m_image(image), m_zone(zone) {
    m_image.hide();
    m_image.setAlignment(Qt::AlignCenter);
    // The pointer over the preview is still over the list: its moves count.
    m_image.setAttribute(Qt::WA_TransparentForMouseEvents);
    m_zone.setMouseTracking(true);
    m_zone.installEventFilter(this);
}

bool ApercuImage::EstExtensionImage(const std::string& nom) {
    const size_t point = nom.rfind('.');
    if (point == std::string::npos)
        return false;
    // The extension keeps its dot and is lower-cased, so "photo.JPG" matches ".jpg". A name
    // without a dot is never a picture.
    const std::string extension = MinusculesLocales(std::string_view(nom).substr(point));
    return extension == ".bmp" || extension == ".jpg" || extension == ".jpeg" ||
           extension == ".png";
}

// A picture larger than the bounds is scaled down, proportions kept; the
// control then takes its size, never less than the lower bound (a small
// picture is shown as it is, centred).
QSize ApercuImage::TailleApercu(QSize image) {
    if (image.width() > kCoteMax || image.height() > kCoteMax)
        image = image.scaled(kCoteMax, kCoteMax, Qt::KeepAspectRatio);
    // Example: 1600 × 800 becomes 400 × 200. A 50 × 300 picture stays as read and the label is
    // clamped to 100 × 300, leaving margins around the centred picture.
    return {std::clamp(image.width(), kCoteMin, kCoteMax),
            std::clamp(image.height(), kCoteMin, kCoteMax)};
}

QPoint ApercuImage::Position(QPoint pointeur, QSize apercu, QSize zone) {
    // Example: pointer y 350, preview height 200 and zone height 400 give an overflow of 150, so
    // the preview goes to y 200. The outer max keeps it at 0 or below when the preview is taller
    // than the zone.
    const int depassement = pointeur.y() + apercu.height() - zone.height();
    return {pointeur.x(), std::max(0, pointeur.y() - std::max(0, depassement))};
}

void ApercuImage::Afficher(const std::string& chemin, const std::string& nom, QPoint pointeur) {
    if (!EstExtensionImage(nom))
        return;
    QImageReader lecteur(QFile::decodeName(QByteArray::fromStdString(chemin)));
    // Orientation metadata is applied while reading.
    lecteur.setAutoTransform(true);
    // A large photograph is decoded straight at the preview's size.
    const QSize brute = lecteur.size();
    if (brute.width() > kCoteMax || brute.height() > kCoteMax)
        lecteur.setScaledSize(brute.scaled(kCoteMax, kCoteMax, Qt::KeepAspectRatio));
    const QImage image = lecteur.read();
    // An unreadable file also hides a preview left over from an earlier click.
    if (image.isNull()) {
        Cacher();
        return;
    }
    const QSize taille = TailleApercu(image.size());
    QPixmap pixmap = QPixmap::fromImage(image);
    // This only shrinks the picture. One smaller than the label keeps its pixels and is centred by
    // the alignment set in the constructor.
    if (pixmap.width() > taille.width() || pixmap.height() > taille.height())
        pixmap = pixmap.scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_image.setPixmap(pixmap);
    m_image.setFixedSize(taille);
    m_image.move(Position(pointeur, taille, m_zone.size()));
    m_mouvements = 0;
    m_image.show();
    m_image.raise();
}

void ApercuImage::Cacher() {
    m_image.hide();
    m_image.clear();
    m_mouvements = 0;
}

bool ApercuImage::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == &m_zone && evenement->type() == QEvent::MouseMove && !m_image.isHidden()) {
        // The pre-increment makes the fifth move, not the fourth, call Cacher.
        if (++m_mouvements > 4)
            Cacher();
    }
    // The event is never consumed, so the list still gets every move.
    return QObject::eventFilter(objet, evenement);
}
