#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <string>

class QLabel;
class QWidget;

// The picture preview of the results list (Image2): a BMP, JPEG or PNG file
// shown under the pointer when its row is clicked, at least 100 and at most
// 400 pixels a side with its proportions kept, and hidden again after the
// fifth mouse move over the list.
class ApercuImage : public QObject {
    Q_OBJECT
  public:
    // image lies in zone (the list's viewport), whose mouse moves it counts.
    ApercuImage(QLabel& image, QWidget& zone);

    // Shows the file at the pointer (in zone's coordinates) when its name
    // ends with a picture extension and it reads as a picture; else nothing
    // is shown.
    void Afficher(const std::string& chemin, const std::string& nom, QPoint pointeur);
    void Cacher();

    [[nodiscard]] static bool EstExtensionImage(const std::string& nom);
    // The size of the preview for a picture of this size.
    [[nodiscard]] static QSize TailleApercu(QSize image);
    // Where the preview goes: at the pointer, raised as far as it must be to
    // end inside the zone.
    [[nodiscard]] static QPoint Position(QPoint pointeur, QSize apercu, QSize zone);

  protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

  private:
    QLabel& m_image;
    QWidget& m_zone;
    int m_mouvements = 0;
};
