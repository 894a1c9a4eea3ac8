/*
 * Checks through Qt Test the language menu, the help topic chosen for each view, the file manager
 * folder command and a window built from the English message table. Each test starts and ends with
 * the French table current, and cleanup also removes any question redirection a test installed.
 * Questions, restarts and help opening are replaced by recording callbacks, and desktop entries
 * are written under a temporary XDG_DATA_HOME through DonneesTemporaires.
 */
#include "ProgrammeTemporaire.h"
#include "app/Aide.h"
#include "app/ChoixLangue.h"
#include "app/LangueInterface.h"
#include "app/VueRapport.h"
#include "common/FichierIni.h"
#include "common/FichierTableMessages.h"
#include "common/Messages.h"
#include "common/MessagesFrancais.h"
#include "platform/EntreeBureau.h"
#include "tests/support/VariableTemporaire.h"

#include <QAction>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

QString Texte(int numero) {
    return QString::fromStdString(Message(numero));
}

// Desktop entries go to a folder of the test, never the user's.
class DonneesTemporaires {
  public:
    [[nodiscard]] QString Chemin() const { return QString::fromStdString(m_dossier.Chemin()); }

  private:
    DossierTemporaire m_dossier;
    // Members are initialized in declaration order, so the folder exists before the variable is
    // pointed at it, and destroyed in reverse, so the variable goes first.
    VariableTemporaire m_variable{"XDG_DATA_HOME", m_dossier.Chemin().c_str()};
};

} // namespace

// The language menu, the help and the folder command of the file manager.
class LangueAideTest : public QObject {
    Q_OBJECT
  private slots:
    void init() { TableMessages::RemplacerCourante(TableFrancaise()); }
    // Runs after each test, even one whose check failed, so a redirection or the English table
    // cannot leak into the next test.
    void cleanup() {
        RedirigerQuestions({});
        TableMessages::RemplacerCourante(TableFrancaise());
    }
    void changementDeLangue_data();
    void changementDeLangue();
    void sujetDeLAideSelonLaVue();
    void aideAbsenteDonneLeMessage8();
    void commandeDossiersCocheeSiEnregistree();
    void commandeDossiersBasculeEtEchec();
    void fenetreEnAnglais();
};

// Runs the language test once answering yes to the question and once answering no.
void LangueAideTest::changementDeLangue_data() {
    QTest::addColumn<bool>("oui");
    QTest::newRow("Oui") << true;
    QTest::newRow("Non") << false;
}

// Switching to English stores "&English", empties the three Cochage keys written beforehand, asks
// one question with text Texte(22) and title Texte(23), and checks Lang0; only a yes calls the
// restart callback and hides the window.
void LangueAideTest::changementDeLangue() {
    QFETCH(bool, oui);
    ProgrammeTemporaire programme;
    programme.Ecrire(programme.Options(), "[Cochage]\r\nCocher=Copie;\r\nDecocher=Original;\r\n"
                                          "Priorite=Copie;\r\n");
    auto fenetre = programme.Ouvrir();
    QStringList questions;
    // Records text then title and returns this row's answer.
    RedirigerQuestions([&](const QString& texte, const QString& titre) {
        questions << texte << titre;
        return oui;
    });
    int redemarrages = 0;
    fenetre->findChild<ChoixLangue*>()->DefinirRedemarrage([&] { ++redemarrages; });
    fenetre->show();

    fenetre->Menus().Lang1->trigger();

    QVERIFY(fenetre->ChangementLangue);
    QCOMPARE(LireOption(programme.Options(), "Interface", "Langue"), std::string("&English"));
    for (const char* cle : {"Cocher", "Decocher", "Priorite"})
        QCOMPARE(LireOption(programme.Options(), "Cochage", cle), std::string());
    QCOMPARE(questions, (QStringList{Texte(22), Texte(23)}));
    QVERIFY(fenetre->Menus().Lang0->isChecked());
    QCOMPARE(redemarrages, oui ? 1 : 0);
    QCOMPARE(fenetre->isVisible(), !oui);
    // Yes saves the settings before the restart; No leaves them to the close.
    QCOMPARE(LireOption(programme.Options(), "Analyse", "Ko compare") != "<absent>", oui);
}

// Each view selects its own page: 1.html at start, 2.html after Button8, 0.html for the report and
// 3.html for the results; the callback records each URL and reports success so nothing is
// launched.
void LangueAideTest::sujetDeLAideSelonLaVue() {
    ProgrammeTemporaire programme;
    auto fenetre = programme.Ouvrir();
    // The help folder is named by message 5 of the current table, so its name follows the
    // language.
    QDir(QString::fromStdString(programme.Dossier())).mkdir(Texte(5));
    for (const char* page : {"0.html", "1.html", "2.html", "3.html"})
        programme.Ecrire(programme.Dossier() + Message(5) + "/" + page, "<p>aide</p>");
    QList<QUrl> ouvertes;
    auto* aide = fenetre->findChild<Aide*>();
    aide->DefinirOuverture([&](const QUrl& page) {
        ouvertes << page;
        return true;
    });
    const auto page = [&](const char* sujet) {
        return QUrl::fromLocalFile(QString::fromStdString(programme.Dossier()) + Texte(5) + "/" +
                                   sujet);
    };

    fenetre->Menus().AideAstuce1->trigger();
    Trouver<QPushButton>(*fenetre, "Button8")->click();
    fenetre->Menus().AideAstuce1->trigger();
    fenetre->Rapport1Click();
    fenetre->Menus().AideAstuce1->trigger();
    fenetre->Rsultats1Click();
    fenetre->Menus().AideAstuce1->trigger();

    QCOMPARE(ouvertes,
             (QList<QUrl>{page("1.html"), page("2.html"), page("0.html"), page("3.html")}));
    QVERIFY(programme.Messages().isEmpty());
}

// With no help folder the opener is never called and message 8 is shown instead; the French table
// set by init makes its wording checkable.
void LangueAideTest::aideAbsenteDonneLeMessage8() {
    ProgrammeTemporaire programme;
    auto fenetre = programme.Ouvrir();
    int ouvertures = 0;
    fenetre->findChild<Aide*>()->DefinirOuverture([&](const QUrl&) { return ++ouvertures > 0; });
    fenetre->Menus().AideAstuce1->trigger();
    QCOMPARE(ouvertures, 0);
    QCOMPARE(programme.Messages(), QStringList{Texte(8)});
    QVERIFY(Texte(8).contains(QStringLiteral("problème.\n\nVoici un court extrait de l'aide :\n")));
}

// Each check opens a fresh window, so the menu state reflects the desktop entry present when that
// window is built.
void LangueAideTest::commandeDossiersCocheeSiEnregistree() {
    const DonneesTemporaires donnees;
    ProgrammeTemporaire programme;
    QVERIFY(!programme.Ouvrir()->Menus().PairfindMC->isChecked());
    // The English entry is not the French interface's command.
    QVERIFY(CreerEntreeBureau(kCommandeAnglaise, "/x/Pairfind"));
    QVERIFY(!programme.Ouvrir()->Menus().PairfindMC->isChecked());
    QVERIFY(CreerEntreeBureau(Message(4), "/x/Pairfind"));
    QVERIFY(programme.Ouvrir()->Menus().PairfindMC->isChecked());
}

// Each trigger toggles the check and creates or removes the entry named by message 4, with no
// message on success.
void LangueAideTest::commandeDossiersBasculeEtEchec() {
    const DonneesTemporaires donnees;
    ProgrammeTemporaire programme;
    auto fenetre = programme.Ouvrir();
    QAction* item = fenetre->Menus().PairfindMC;

    item->trigger();
    QVERIFY(item->isChecked());
    QVERIFY(EntreeBureauExiste(Message(4)));
    item->trigger();
    QVERIFY(!item->isChecked());
    QVERIFY(!EntreeBureauExiste(Message(4)));
    QVERIFY(programme.Messages().isEmpty());

    // A data folder that cannot hold the applications folder: a file.
    programme.Ecrire(programme.Dossier() + "fichier", "x");
    // Overrides the value DonneesTemporaires set; the failing trigger still leaves the item
    // checked and shows message 20.
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(programme.Dossier() + "fichier"));
    item->trigger();
    QVERIFY(item->isChecked());
    QCOMPARE(programme.Messages(), QStringList{Texte(20)});
}

void LangueAideTest::fenetreEnAnglais() {
    // Loads the English table from the path the build provides; cleanup puts the French one back.
    auto anglais = LireTableMessages(PAIRFIND_TABLE_ANGLAISE);
    QVERIFY(anglais.has_value());
    TableMessages::RemplacerCourante(std::move(*anglais));
    ProgrammeTemporaire programme;
    auto fenetre = programme.Ouvrir();
    QCOMPARE(fenetre->windowTitle(), QStringLiteral("Pairfind - File Search"));
    QCOMPARE(fenetre->Menus().Lang0->text(), QStringLiteral("English"));
    QCOMPARE(fenetre->Menus().Lang1->text(), QStringLiteral("&Français"));
    QCOMPARE(Trouver<QPushButton>(*fenetre, "Button8")->text(), QStringLiteral("Next"));
    auto* resume = Trouver<QTreeWidget>(*fenetre, "ListView2");
    // The first three rows of the summary tree are translated too.
    QCOMPARE(resume->topLevelItem(0)->text(0), QStringLiteral("Included in search"));
    QCOMPARE(resume->topLevelItem(1)->text(0), QStringLiteral("Duplicate"));
    QCOMPARE(resume->topLevelItem(2)->text(0), QStringLiteral("Unique"));
}

QTEST_MAIN(LangueAideTest)
#include "LangueAideTest.moc"
