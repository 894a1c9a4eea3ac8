/*
 * Shows a running search and its report, driven by SessionRecherche's signals. Those signals clear
 * and append lines of Memo1, fill the three summary rows, and set the progress bar's range and
 * position and the status label. Button6 changes role through m_role. Preparer makes it cancel the
 * search, and Conclure makes it open the results or start a new search. Its click emits the signal
 * of the current role. Terminer builds the status text from the end of a search before handing
 * over to Conclure.
 */
#include "app/VueRapport.h"

#include "app/BarreProgression.h"
#include "app/Controles.h"
#include "app/SessionRecherche.h"
#include "app/Textes.h"
#include "common/FormaterNombre.h"

#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

VueRapport::VueRapport(SessionRecherche& session, QWidget* parent)
    : QWidget(parent), m_session(session) {
    setObjectName(QStringLiteral("Panel1"));
    auto* disposition = new QVBoxLayout(this);
    Label24 = Nommer(new QLabel(Legende("Panel1"), this), "Label24");
    Label24->setFont(QFont(QStringLiteral("Verdana"), 12));
    Label24->setStyleSheet(QStringLiteral("color: navy;"));
    disposition->addWidget(Label24);

    Memo1 = Nommer(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    disposition->addWidget(Memo1, 1);

    ListView2 = Nommer(new QTreeWidget(this), "ListView2");
    ListView2->setColumnCount(3);
    ListView2->setHeaderLabels({Legende("ListView2.Colonne0"), Legende("ListView2.Colonne1"),
                                Legende("ListView2.Colonne2")});
    ListView2->setRootIsDecorated(false);
    ListView2->setSelectionMode(QAbstractItemView::NoSelection);
    // The three rows are created once here. MontrerResume later fills them by index 0 to 2.
    for (const char* ligneLegende : {"ListView2.Ligne0", "ListView2.Ligne1", "ListView2.Ligne2"}) {
        const QString legende = Legende(ligneLegende);
        auto* ligne = new QTreeWidgetItem(ListView2, {legende, QString(), QString()});
        ligne->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        ligne->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    ListView2->setColumnWidth(0, 220);
    ListView2->setColumnWidth(1, 120);
    ListView2->setColumnWidth(2, 120);
    ListView2->header()->setStretchLastSection(false);
    // The height covers the header, three rows and the frame on both sides, so the three rows show
    // without scrolling.
    ListView2->setFixedHeight(ListView2->header()->sizeHint().height() +
                              3 * ListView2->sizeHintForRow(0) + 2 * ListView2->frameWidth() + 4);
    disposition->addWidget(ListView2);

    auto* pied = new QHBoxLayout;
    Label25 = Nommer(new QLabel(this), "Label25");
    Label25->setMinimumWidth(50);
    // Ignored lets a long status text be cut rather than widen the footer.
    Label25->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ProgressBar1 = Nommer(new BarreProgression(this), "ProgressBar1");
    ProgressBar1->DefinirMaximum(1000);
    ProgressBar1->setFixedWidth(200);
    ProgressBar1->setVisible(false);
    Button6 = Bouton("Button6", this, false);
    pied->addWidget(Label25, 1);
    pied->addWidget(ProgressBar1);
    pied->addWidget(Button6);
    disposition->addLayout(pied);

    connect(Button6, &QPushButton::clicked, this, &VueRapport::Button6Click);
    // Connected to the session, so the report and bar follow the search without this view polling.
    connect(&m_session, &SessionRecherche::RapportVide, Memo1, &QPlainTextEdit::clear);
    connect(&m_session, &SessionRecherche::LigneAjoutee, Memo1, &QPlainTextEdit::appendPlainText);
    connect(&m_session, &SessionRecherche::ResumeModifie, this, &VueRapport::MontrerResume);
    connect(&m_session, &SessionRecherche::EtapeChangee, this, &VueRapport::ChangerEtape);
    connect(&m_session, &SessionRecherche::Rafraichie, this, &VueRapport::Rafraichir);
    connect(&m_session, &SessionRecherche::PositionChangee, ProgressBar1, &QProgressBar::setValue);
}

void VueRapport::MontrerResume() {
    for (int ligne = 0; ligne < 3; ++ligne) {
        // LignesResume is indexed by the row, from 0 to 2.
        const LigneResume& textes = m_session.LignesResume()[static_cast<std::size_t>(ligne)];
        QTreeWidgetItem* rangee = ListView2->topLevelItem(ligne);
        rangee->setText(1, QString::fromStdString(textes.Nombre));
        rangee->setText(2, QString::fromStdString(textes.TailleTotale));
    }
}

void VueRapport::Preparer(bool avecResume) {
    ListView2->setVisible(avecResume);
    // Until Terminer or Conclure runs, Button6 cancels. The bar runs as a marquee until a step
    // gives it a range.
    m_role = RoleBouton::Annuler;
    Button6->setText(Texte(10));
    Label25->clear();
    ProgressBar1->DefinirMarquee(true);
    ProgressBar1->setEnabled(true);
    ProgressBar1->setVisible(true);
}

void VueRapport::ChangerEtape(const ChangementEtape& changement) {
    // Both parts may apply in one call. The listing part runs second, so its range wins.
    // Otherwise, stopping switches back to the marquee and disables Button6.
    if (changement.Verification) {
        ProgressBar1->DefinirMinimum(changement.Minimum);
        ProgressBar1->DefinirMaximum(changement.Maximum);
        ProgressBar1->DefinirMarquee(false);
        ProgressBar1->setValue(changement.Position);
    }
    if (changement.ListageOuArret) {
        Label25->clear();
        if (changement.BarreListage) {
            ProgressBar1->DefinirMinimum(0);
            ProgressBar1->DefinirMaximum(changement.Maximum);
            ProgressBar1->DefinirMarquee(false);
            ProgressBar1->setValue(0);
        } else {
            ProgressBar1->DefinirMarquee(true);
            Button6->setEnabled(false);
        }
    }
    // repaint draws at once instead of waiting for the event loop.
    repaint();
}

void VueRapport::Rafraichir(const Rafraichissement& affichage) {
    // Only the parts present in the refresh change the display.
    if (affichage.Position)
        ProgressBar1->setValue(*affichage.Position);
    if (affichage.Label25)
        Label25->setText(QString::fromStdString(*affichage.Label25));
}

void VueRapport::Terminer(const FinDeRecherche& fin, int32_t groupes, bool doublons,
                          const QString& nouvelleRecherche, const QString& resultats) {
    // Texte(55) stays when there are no results. With results, a duplicate search shows Texte(54)
    // followed by the formatted group count, and a unique-file search shows an empty status.
    QString etat = Texte(55);
    if (fin.AvecResultats)
        etat = doublons ? Texte(54) + QString::fromStdString(FormaterNombre(groupes, "### ### ###"))
                        : QString();
    Conclure(fin.AvecResultats, etat, nouvelleRecherche, resultats);
}

void VueRapport::Conclure(bool avecResultats, const QString& etat, const QString& nouvelleRecherche,
                          const QString& resultats) {
    m_role = avecResultats ? RoleBouton::Resultats : RoleBouton::NouvelleRecherche;
    Button6->setText(avecResultats ? resultats : nouvelleRecherche);
    Label25->setText(etat);
    ProgressBar1->setVisible(false);
    // The bar is hidden and painted hidden before its range and value are reset to zero, which
    // leaves it at minimum 0 and maximum 0.
    repaint();
    ProgressBar1->setEnabled(false);
    ProgressBar1->DefinirMarquee(false);
    ProgressBar1->DefinirMinimum(0);
    ProgressBar1->DefinirMaximum(0);
    ProgressBar1->setValue(0);
    Button6->setEnabled(true);
}

void VueRapport::Button6Click() {
    switch (m_role) {
    case RoleBouton::Annuler:
        // Disabled after a single cancel, showing Texte(17), until Conclure enables it again.
        Button6->setEnabled(false);
        Button6->setText(Texte(17));
        emit Annuler();
        break;
    case RoleBouton::NouvelleRecherche:
        emit NouvelleRecherche();
        break;
    case RoleBouton::Resultats:
        emit Resultats();
        break;
    }
}
