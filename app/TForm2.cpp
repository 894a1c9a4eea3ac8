/*
 * Builds a fixed-size 529x252 About dialog: a logo, the version text from TForm1::VersionTexte, a
 * centred line, two link labels for the web and contact addresses, and a grey bar with a button
 * that accepts the dialog. Each link label keeps its target QUrl in a dynamic "adresse" property.
 * A single OuvreurLien filter, shared by both labels, reads that property when a mouse button is
 * released and passes it to QDesktopServices. The contact link's target is the address with
 * "mailto:" put in front.
 */
#include "app/TForm2.h"

#include "app/Controles.h"
#include "app/Fond.h"
#include "app/Logo.h"
#include "app/TForm1.h"

#include <QDesktopServices>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace {

// Creates a label with the given text and the Latin-1 object name.
QLabel* Etiquette(const char* nom, const QString& texte, QWidget* parent) {
    auto* etiquette = new QLabel(texte, parent);
    etiquette->setObjectName(QString::fromLatin1(nom));
    return etiquette;
}

// A blue, underlined text with a hand cursor that opens the address in the
// desktop's browser or mail program.
QLabel* Lien(const char* nom, const QString& texte, const QUrl& adresse, QWidget* parent) {
    auto* lien = Etiquette(nom, texte, parent);
    lien->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    lien->setCursor(Qt::PointingHandCursor);
    // The event filter reads this property back when the link is clicked.
    lien->setProperty("adresse", adresse);
    return lien;
}

// Opens the address of the link it watches when the link is clicked.
class OuvreurLien : public QObject {
  public:
    using QObject::QObject;

  protected:
    // Any mouse button's release opens the link. Returning false lets the label still receive the
    // event. An object without the property yields an empty QUrl.
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::MouseButtonRelease)
            QDesktopServices::openUrl(objet->property("adresse").toUrl());
        return false;
    }
};

} // namespace

TForm2::TForm2(QWidget* proprietaire, const QString& adresseWeb, const QString& adresseContact)
    : QDialog(proprietaire, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(Legende("TForm2"));
    setFixedSize(529, 252);
    // The dialog has a white background and Tahoma 10 for every child.
    PeindreFond(this, Qt::white);
    setFont(QFont(QStringLiteral("Tahoma"), 10));

    auto* disposition = new QGridLayout(this);
    Image1 = Etiquette("Image1", QString(), this);
    Image1->setPixmap(Logo());
    disposition->addWidget(Image1, 0, 0, 1, 2, Qt::AlignHCenter);
    Label3 = Etiquette("Label3", Legende("TForm2.Label3"), this);
    Label27 = Etiquette("Label27", QString::fromLatin1(TForm1::VersionTexte), this);
    disposition->addWidget(Label3, 1, 0, Qt::AlignRight);
    disposition->addWidget(Label27, 1, 1);
    Label31 = Etiquette("Label31", Legende("TForm2.Label31"), this);
    disposition->addWidget(Label31, 2, 0, 1, 2, Qt::AlignHCenter);
    // One filter parented to the dialog serves both links and is freed with the dialog.
    auto* ouvreur = new OuvreurLien(this);
    Label1 = Etiquette("Label1", Legende("TForm2.Label1"), this);
    Label28 = Lien("Label28", adresseWeb, QUrl(adresseWeb), this);
    Label28->installEventFilter(ouvreur);
    Label2 = Etiquette("Label2", Legende("TForm2.Label2"), this);
    // The link shows the plain address, but its target has "mailto:" in front.
    Label4 = Lien("Label4", adresseContact, QUrl(QStringLiteral("mailto:") + adresseContact), this);
    Label4->installEventFilter(ouvreur);
    disposition->addWidget(Label1, 3, 0, Qt::AlignRight);
    disposition->addWidget(Label28, 3, 1);
    disposition->addWidget(Label2, 4, 0, Qt::AlignRight);
    disposition->addWidget(Label4, 4, 1);

    auto* barre = new QWidget(this);
    // The button bar spans both columns in light grey, with the button pushed to the right by the
    // stretch.
    PeindreFond(barre, QColor(0xf0, 0xf0, 0xf0));
    auto* dispositionBarre = new QHBoxLayout(barre);
    Button2 = new QPushButton(Legende("TForm2.Button2"), barre);
    Button2->setObjectName(QStringLiteral("Button2"));
    dispositionBarre->addStretch();
    dispositionBarre->addWidget(Button2);
    disposition->addWidget(barre, 5, 0, 1, 2);
    // Column 1, the values and links, takes the extra width, while the captions in column 0 stay
    // right-aligned.
    disposition->setColumnStretch(1, 1);
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
}
