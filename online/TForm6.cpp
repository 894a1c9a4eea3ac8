/*
 * A small feedback dialog. The constructor builds and lays out the controls, taking their texts
 * from TexteFenetre by key. Button1Click checks the message, sends it through Envoyer and reports
 * the outcome through the injected Afficheur. Envoyer runs EnvoyerAvis on a separate thread while
 * a local event loop keeps the GUI thread painting. m_envoi is true only during that wait, and it
 * makes reject ignore close requests.
 */
#include "online/TForm6.h"

#include "common/Messages.h"
#include "online/Avis.h"

#include <QEventLoop>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <thread>

namespace {

QString Texte(const std::string& nom) {
    // An empty name gives the key "TForm6" itself, which is used for the window title; any other
    // name gives "TForm6.<nom>", for example "TForm6.Label2".
    return QString::fromStdString(TexteFenetre("TForm6" + (nom.empty() ? nom : "." + nom)));
}

// Sets the object name and hands the same control back, so a control can be created and named in
// one assignment.
template <typename Controle> Controle* Nommer(Controle* controle, const char* nom) {
    controle->setObjectName(QString::fromLatin1(nom));
    return controle;
}

// The message with its line breaks as CR LF, as they travel.
std::string TexteMessage(const QString& texte) {
    QString message = texte;
    message.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return message.toStdString();
}

} // namespace

TForm6::TForm6(QWidget* proprietaire, ReglagesEnLigne reglages, IdentiteProgramme identite,
               Afficheur afficher)
    : QDialog(proprietaire, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_reglages(std::move(reglages)), m_identite(std::move(identite)),
      m_afficher(std::move(afficher)) {
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(Texte(""));
    setFixedSize(594, 306);

    Label2 = Nommer(new QLabel(Texte("Label2"), this), "Label2");
    QFont grande = Label2->font();
    grande.setPointSizeF(grande.pointSizeF() * 1.5);
    grande.setBold(true);
    Label2->setFont(grande);
    Label2->setStyleSheet(QStringLiteral("color: navy;"));
    Label1 = Nommer(new QLabel(Texte("Label1"), this), "Label1");
    Label1->setWordWrap(true);
    Label3 = Nommer(new QLabel(Texte("Label3"), this), "Label3");
    Memo1 = Nommer(new QPlainTextEdit(this), "Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label4 = Nommer(new QLabel(Texte("Label4"), this), "Label4");
    Edit1 = Nommer(new QLineEdit(this), "Edit1");
    Button1 = Nommer(new QPushButton(Texte("Button1"), this), "Button1");
    // With the button neither default nor auto-default, pressing Enter in the dialog does not
    // click Send.
    Button1->setDefault(false);
    Button1->setAutoDefault(false);

    auto* disposition = new QGridLayout(this);
    disposition->addWidget(Label2, 0, 0, 1, 3);
    disposition->addWidget(Label1, 1, 0, 1, 3);
    disposition->addWidget(Label3, 2, 0, 1, 3);
    disposition->addWidget(Memo1, 3, 0, 1, 3);
    disposition->addWidget(Label4, 4, 0);
    disposition->addWidget(Edit1, 4, 1);
    disposition->addWidget(Button1, 4, 2);
    // Inside the fixed 594 by 306 window, extra height goes to the message box row and extra width
    // goes to the e-mail field column.
    disposition->setRowStretch(3, 1);
    disposition->setColumnStretch(1, 1);

    connect(Button1, &QPushButton::clicked, this, &TForm6::Button1Click);
}

void TForm6::Button1Click() {
    if (Memo1->toPlainText().isEmpty()) {
        m_afficher(this, QString::fromStdString(Message(433)));
        return;
    }
    // The button stays disabled for the whole wait. Envoyer also holds back input events, so a
    // second click cannot start another send.
    Button1->setEnabled(false);
    Button1->setText(QString::fromStdString(Message(430)));
    if (Envoyer(TexteMessage(Memo1->toPlainText()), Edit1->text().toStdString())) {
        m_afficher(this, QString::fromStdString(Message(431)));
        // accept closes the form only after the server has confirmed. On failure the typed texts
        // stay in place for another try.
        accept();
        return;
    }
    m_afficher(this, QString::fromStdString(Message(432) + m_reglages.AdresseContact));
    Button1->setEnabled(true);
    Button1->setText(QString::fromStdString(Message(434)));
}

// The request runs beside the GUI thread so that the windows keep painting
// while it waits for the server (within its time limit).
bool TForm6::Envoyer(const std::string& message, const std::string& email) {
    m_envoi = true;
    bool confirme = false;
    QEventLoop attente;
    // The thread captures confirme and attente by reference. The join below keeps both alive until
    // the thread has returned.
    std::thread envoi([&] {
        confirme = EnvoyerAvis(m_reglages, message, email, m_identite);
        // Because the connection is queued, the quit waits in the event queue and runs inside
        // exec. It is therefore not lost even if the request finishes before exec has started.
        QMetaObject::invokeMethod(&attente, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // User input is held back while paint and other events keep being processed.
    attente.exec(QEventLoop::ExcludeUserInputEvents);
    envoi.join();
    m_envoi = false;
    return confirme;
}

void TForm6::reject() {
    if (!m_envoi) {
        QDialog::reject();
    }
}
