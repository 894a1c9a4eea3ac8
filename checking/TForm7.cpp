/*
 * Builds the dialog that processes the checked files and runs its three actions on them. The
 * constructor collects the checked rows into m_traitement and lists their paths. Each button runs
 * one action on those files with the results list's painting suspended, then hands the outcome to
 * Conclure. Conclure refills the list with what is left, then either closes the dialog or turns
 * the heading into a failure title.
 */
#include "checking/TForm7.h"

#include "common/Messages.h"
#include "results/ListeResultats.h"

#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Texte(int numero) {
    return QString::fromStdString(Message(numero));
}

QString TexteDe(const char* nom) {
    // With an empty name the key is "TForm7" alone, which is the window title. Otherwise the key
    // is "TForm7." followed by the name.
    return QString::fromStdString(TexteFenetre(std::string("TForm7") + (*nom ? "." : "") + nom));
}

template <typename Controle> Controle* Nommer(Controle* controle, const char* nom) {
    controle->setObjectName(QString::fromLatin1(nom));
    // Each control also gets its window text as its accessible name.
    controle->setAccessibleName(TexteDe(nom));
    return controle;
}

} // namespace

TForm7::TForm7(QWidget* parent, ListeResultats& liste, SuiviProgression& suivi,
               std::string& dossierDestination, LiensTraitement liens)
    : QDialog(parent), m_traitement(liste, suivi), m_dossierDestination(dossierDestination),
      m_liens(std::move(liens)) {
    Creer();
    m_traitement.Collecter();
    RemplirListe();
    // Label2 keeps "?" when the list has no rows. Otherwise it shows how many paths were
    // collected.
    if (liste.NombreLignes() > 0)
        Label2->setText(QString::number(ListBox1->count()));
}

void TForm7::Creer() {
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(TexteDe(""));
    setMinimumSize(340, 180);
    resize(560, 320);

    Label3 = Nommer(new QLabel(TexteDe("Label3"), this), "Label3");
    ListBox1 = Nommer(new QListWidget(this), "ListBox1");
    ListBox1->setSelectionMode(QAbstractItemView::NoSelection);
    Label3->setBuddy(ListBox1);
    GroupBox1 = Nommer(new QGroupBox(TexteDe("GroupBox1"), this), "GroupBox1");
    Button1 = Nommer(new QPushButton(TexteDe("Button1"), GroupBox1), "Button1");
    Button2 = Nommer(new QPushButton(TexteDe("Button2"), GroupBox1), "Button2");
    Button3 = Nommer(new QPushButton(TexteDe("Button3"), GroupBox1), "Button3");
    Label1 = Nommer(new QLabel(TexteDe("Label1"), this), "Label1");
    Label2 = Nommer(new QLabel(QStringLiteral("?"), this), "Label2");

    auto* boutons = new QVBoxLayout(GroupBox1);
    for (QPushButton* bouton : {Button1, Button2, Button3}) {
        bouton->setAutoDefault(false);
        boutons->addWidget(bouton);
    }
    boutons->addStretch();

    auto* gauche = new QVBoxLayout;
    gauche->addWidget(Label3);
    gauche->addWidget(ListBox1, 1);
    auto* compte = new QHBoxLayout;
    compte->addWidget(Label1);
    compte->addWidget(Label2);
    compte->addStretch();
    gauche->addLayout(compte);

    auto* disposition = new QHBoxLayout(this);
    disposition->addLayout(gauche, 1);
    disposition->addWidget(GroupBox1);

    connect(Button1, &QPushButton::clicked, this, &TForm7::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm7::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm7::Button3Click);
}

void TForm7::RemplirListe() {
    ListBox1->clear();
    // Paths are held as bytes and shown through the platform's file-name decoding.
    for (const std::string& chemin : m_traitement.Chemins())
        ListBox1->addItem(QFile::decodeName(QByteArray::fromStdString(chemin)));
}

// Painting comes back on after the action, whatever issue it returns. With no PeindreListe, the
// action simply runs.
IssueTraitement TForm7::AvecListeSuspendue(const std::function<IssueTraitement()>& action) {
    if (m_liens.PeindreListe)
        m_liens.PeindreListe(false);
    const IssueTraitement issue = action();
    if (m_liens.PeindreListe)
        m_liens.PeindreListe(true);
    return issue;
}

void TForm7::Button1Click() {
    if (m_traitement.EstVide())
        return;
    // Messages 305 and 304 are the failure title and warning shared by trash and delete.
    Conclure(AvecListeSuspendue([this] { return m_traitement.EnvoyerALaCorbeille(); }), 305, 304);
}

void TForm7::Button2Click() {
    if (m_traitement.EstVide())
        return;
    Conclure(AvecListeSuspendue([this] { return m_traitement.SupprimerDefinitivement(); }), 305,
             304);
}

void TForm7::Button3Click() {
    // A move needs the folder picker. Without ChoisirDossier the button does nothing.
    if (m_traitement.EstVide() || !m_liens.ChoisirDossier)
        return;
    const std::optional<std::string> choisi =
        m_liens.ChoisirDossier(Texte(309), m_dossierDestination);
    if (!choisi)
        return;
    const IssueTraitement issue = AvecListeSuspendue(
        [this, &choisi] { return m_traitement.Deplacer(*choisi, m_dossierDestination); });
    // An invalid folder stops here, before Conclure, so the list is not refilled and the dialog
    // stays as it was. The message puts the folder in double quotes after message 7.
    if (issue == IssueTraitement::DossierInvalide) {
        m_liens.Afficher(Texte(7) + QLatin1Char('"') +
                         QFile::decodeName(QByteArray::fromStdString(m_dossierDestination)) +
                         QLatin1Char('"'));
        return;
    }
    Conclure(issue, 307, 306);
}

void TForm7::Conclure(IssueTraitement issue, int titreEchecs, int avertissementEchecs) {
    // The list is refilled first, so after a failure it shows only the files that are left.
    RemplirListe();
    // Only Effectue closes the dialog. Any other issue keeps it open with the failures listed.
    if (issue == IssueTraitement::Effectue) {
        m_liens.Afficher(Texte(308));
        accept();
        return;
    }
    setWindowTitle(Texte(titreEchecs));
    Label3->setText(Texte(titreEchecs));
    // The count labels are hidden because they describe the collected rows, not the failures.
    Label1->hide();
    Label2->hide();
    m_liens.Afficher(Texte(avertissementEchecs));
}
