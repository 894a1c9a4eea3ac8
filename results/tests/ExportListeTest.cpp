/*
 * Checks the text ExporterListe writes for format 1 (CSV) and format 2 (HTML), and the text
 * ExporterListeIni writes, on lists built in memory through FixtureListe. The tests cover empty
 * groups, sort order, odd names, replacing an existing file and failing writes. Each test writes
 * into its own temporary folder and reads the whole file back. SuiviEnregistre turns the progress
 * calls into a string that the tests compare. A last parameterised test checks which format
 * FormatSelonExtension picks from a path.
 */
#include "results/ExportListe.h"

#include "common/FichierIni.h"
#include "results/tests/FixtureListe.h"
#include "tests/support/Fichiers.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <sstream>
#include <sys/stat.h>

namespace {

// The date text passed to every export, expected again in each title.
const std::string D = "15/12/2026 10:00:00";

std::string Lire(const std::filesystem::path& fichier) {
    return ContenuFichier(fichier.string());
}

// Lines joined with CR LF after each, the last one included.
std::string Lignes(std::initializer_list<std::string> lignes) {
    // E.g. Lignes({"a", ""}) gives "a\r\n\r\n"; an empty list gives "".
    std::string texte;
    for (const std::string& ligne : lignes)
        texte += ligne + "\r\n";
    return texte;
}

// Records progress calls as text. Commencer(5), then Avancer from 1 to 5, then Terminer give "C5 1
// 2 3 4 5 T".
class SuiviEnregistre : public SuiviProgression {
  public:
    void Commencer(int maximum) override { Appels << "C" << maximum; }
    void Avancer(int position) override { Appels << " " << position; }
    void Terminer() override { Appels << " T"; }
    std::ostringstream Appels;
};

class ExportListeTest : public ::testing::Test, public FixtureListe {
  protected:
    // Always writes to the same file "liste", so a second call replaces the first; the text is
    // returned even when the export failed.
    std::string Exporter(int format) {
        const auto fichier = m_dossier / "liste";
        const ResultatEcriture resultat =
            ExporterListe(Liste, format, fichier.string(), D, m_suivi);
        EXPECT_TRUE(resultat.Reussi) << resultat.Erreur;
        return Lire(fichier);
    }

    // Three groups, of which the second lost all its rows: the others are
    // numbered 1 and 2.
    void TroisGroupesDontLeDeuxiemeVide() {
        Groupe({{"/d/a.txt", 1500, DateDos(2023, 7, 14, 9, 5, 58)},
                {"/e/a.txt", 1500, DateDos(2023, 7, 13)}});
        // The ids are kept so that both rows can be removed once the groups are shown.
        const auto vide = Groupe({{"/d/b", 7}, {"/e/b", 7}});
        Groupe({{"/f/c", 0, DateDos(2001, 2, 3, 4, 5, 6)},
                {"/c", 0, DateDos(2001, 2, 3, 4, 5, 6)},
                {"/f/g/c", 0, DateDos(2001, 2, 3, 4, 5, 6)}});
        // Sorting and showing come before the removals, so the middle group is shown and then
        // emptied.
        Liste.TrierParDefaut();
        Liste.AfficherGroupes();
        Liste.RetirerLigne(vide[0]);
        Liste.RetirerLigne(vide[1]);
    }

    // Declared before m_dossier: members start in declaration order, so Chemin() is called on a
    // constructed folder.
    DossierTemporaire m_temporaire;
    const std::filesystem::path m_dossier = m_temporaire.Chemin();
    SuiviEnregistre m_suivi;
};

TEST_F(ExportListeTest, CsvDoublons) {
    TroisGroupesDontLeDeuxiemeVide();
    // A header, blank line, column line and blank line come first, then one blank line between
    // groups. A time of zero is left out (13/07/2023). The folder of /c is written "/". Sizes are
    // raw byte counts.
    EXPECT_EQ(Exporter(1),
              Lignes({"Pairfind - Liste des fichiers dupliqués - " + D, "",
                      ",Groupe,Nom,Taille,Date de création,Emplacement", "",
                      ",1,a.txt,1500,14/07/2023 09:05:58,/d", ",1,a.txt,1500,13/07/2023,/e", "",
                      ",2,c,0,03/02/2001 04:05:06,/f", ",2,c,0,03/02/2001 04:05:06,/",
                      ",2,c,0,03/02/2001 04:05:06,/f/g"}));
    // Maximum 5 is the rows left after the middle group emptied (2 + 3), with one Avancer per row.
    EXPECT_EQ(m_suivi.Appels.str(), "C5 1 2 3 4 5 T");
}

TEST_F(ExportListeTest, HtmlDoublons) {
    TroisGroupesDontLeDeuxiemeVide();
    // Column header row, repeated under each group title.
    const std::string h = "<tr><td style=\"text-align: center; font-weight: bold;\">Nom</td><td "
                          "style=\"text-align: center; font-weight: bold;\">Taille</td><td "
                          "style=\"text-align: center; font-weight: bold;\">Date de "
                          "création</td><td style=\"text-align: center; font-weight: "
                          "bold;\">Emplacement</td></tr>";
    // Sizes are formatted with the French decimal comma set up by FixtureListe: 1500 bytes shows
    // as "1,50 Ko" and 0 as "0 Octets".
    EXPECT_EQ(
        Exporter(2),
        Lignes({"<html><head><title>Pairfind - Liste des fichiers dupliqués - " + D +
                    "</title></head><body><table style=\"text-align: left; width: 100%;\" "
                    "border=\"1\" cellpadding=\"2\" cellspacing=\"2\"><tbody>",
                "<tr><td style=\"border:0px; font-weight: bold;\"><big>Pairfind<br>Liste des "
                "fichiers dupliqués<br>" +
                    D + "</big><br></td></tr>",
                "<tr><td style=\"border:0px; font-weight: bold;\"><br>Groupe 1 :</td></tr>", h,
                "<tr><td>a.txt</td><td>1,50 Ko</td><td>14/07/2023 09:05:58</td><td>/d</td></tr>",
                "<tr><td>a.txt</td><td>1,50 Ko</td><td>13/07/2023</td><td>/e</td></tr>",
                "<tr><td style=\"border:0px; font-weight: bold;\"><br>Groupe 2 :</td></tr>", h,
                "<tr><td>c</td><td>0 Octets</td><td>03/02/2001 04:05:06</td><td>/f</td></tr>",
                "<tr><td>c</td><td>0 Octets</td><td>03/02/2001 04:05:06</td><td>/</td></tr>",
                "<tr><td>c</td><td>0 Octets</td><td>03/02/2001 04:05:06</td><td>/f/g</td></tr>",
                "</tbody></table><br><br></body></html>"}));
}

TEST_F(ExportListeTest, CsvEtHtmlUniquesDansLOrdreDeLaListe) {
    Uniques({{"/d/b", 20, DateDos(2000, 1, 1)}, {"/d/a", 10, DateDos(2000, 1, 1)}});
    // Rows were added b then a; after the click they are written a then b, so unique rows follow
    // the displayed order.
    Liste.ListView1ColumnClick(0); // by name, A to Z
    EXPECT_EQ(Exporter(1), Lignes({"Pairfind - Liste des fichiers uniques - " + D, "",
                                   ",Nom,Taille,Date de création,Emplacement", "",
                                   ",a,10,01/01/2000,/d", ",b,20,01/01/2000,/d"}));
    const std::string html = Exporter(2);
    // Unique rows have an empty spacer row before the column header instead of a group title.
    EXPECT_NE(
        html.find("\r\n<tr><td style=\"border:0px;\"><br></td></tr><tr><td style=\"text-align: "
                  "center; font-weight: bold;\">Nom</td>"),
        std::string::npos);
    EXPECT_NE(
        html.find(
            "</td></tr>\r\n<tr><td>a</td><td>10 Octets</td><td>01/01/2000</td><td>/d</td></tr>\r\n"
            "<tr><td>b</td>"),
        std::string::npos);
    EXPECT_NE(html.find("<title>Pairfind - Liste des fichiers uniques - " + D + "</title>"),
              std::string::npos);
}

// Neither the default sort nor the tick on row 1 moves b behind a: duplicates are written in the
// order they joined the group.
TEST_F(ExportListeTest, DoublonsDansLOrdreDArriveeQuelQueSoitLeTri) {
    Groupe({{"/d/b", 1, DateDos(2001, 1, 1)}, {"/d/a", 1, DateDos(2000, 1, 1)}});
    Liste.TrierParDefaut();
    Liste.DefinirCoche(1, true);
    const std::string csv = Exporter(1);
    EXPECT_LT(csv.find(",1,b,"), csv.find(",1,a,"));
}

TEST_F(ExportListeTest, GroupeReduitAUneLigneToujoursEcrit) {
    const auto lignes = Groupe({{"/d/a", 1}, {"/d/b", 2}});
    Liste.AfficherGroupes();
    Liste.RetirerLigne(lignes[0]);
    // The one row left keeps group number 1; the date is FichierTest's default of 01/01/2020.
    EXPECT_TRUE(Exporter(1).ends_with("\r\n\r\n,1,b,2,01/01/2020,/d\r\n"));
    const auto fichier = m_dossier / "liste.ini";
    ASSERT_TRUE(ExporterListeIni(Liste, fichier.string(), m_suivi).Reussi);
    // The INI form of the same list is one section with one key.
    EXPECT_EQ(Lire(fichier), Lignes({"[1]", "1=/d/b"}));
}

TEST_F(ExportListeTest, NomsInhabituels) {
    Groupe({{"/d,1/nom, \"virgule\".txt", 1}, {"/d/a\r\nb<i>&'x'\xff.txt", 1}});
    const std::string csv = Exporter(1);
    // A comma stays as it is; CR and LF become visible symbols, other bytes
    // are written unchanged.
    EXPECT_NE(csv.find(",1,nom, \"virgule\".txt,1,01/01/2020,/d,1\r\n"), std::string::npos);
    EXPECT_NE(csv.find(",1,a\xE2\x90\x8D\xE2\x90\x8A"
                       "b<i>&'x'\xff.txt,1,01/01/2020,/d\r\n"),
              std::string::npos);
    // Six line ends: four header lines and two rows, so the CR and LF in a name add none.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 6);
    const std::string html = Exporter(2);
    // In HTML, <, >, & and ' are escaped; the byte 0xFF is kept.
    EXPECT_NE(html.find("<tr><td>a\xE2\x90\x8D\xE2\x90\x8A"
                        "b&lt;i&gt;&amp;&#39;x&#39;\xff.txt</td>"),
              std::string::npos);
    EXPECT_NE(html.find("<td>nom, &quot;virgule&quot;.txt</td>"), std::string::npos);
    // Seven line ends: title, banner, group title, column header, two rows and the closing line.
    EXPECT_EQ(std::count(html.begin(), html.end(), '\n'), 7);
}

TEST_F(ExportListeTest, IniDoublons) {
    TroisGroupesDontLeDeuxiemeVide();
    // The column click does not reorder INI output either. Sections are numbered over non-empty
    // groups only, and keys count from 1 in joining order.
    Liste.ListView1ColumnClick(3);
    const auto fichier = m_dossier / "liste.ini";
    ASSERT_TRUE(ExporterListeIni(Liste, fichier.string(), m_suivi).Reussi);
    EXPECT_EQ(Lire(fichier),
              Lignes({"[1]", "1=/d/a.txt", "2=/e/a.txt", "[2]", "1=/f/c", "2=/c", "3=/f/g/c"}));
    EXPECT_EQ(m_suivi.Appels.str(), "C5 1 2 3 4 5 T");
}

TEST_F(ExportListeTest, IniUniquesEtSecondExportSeul) {
    const auto fichier = m_dossier / "liste.ini";
    // The existing file, with another section and a stray key, is replaced whole, not merged.
    EcrireFichier(fichier.string(), "[Autre]\r\ncle=valeur\r\n[1]\r\n9=/x\r\n");
    Uniques({{"/d/b", 20}, {"/d/a", 1500}});
    ASSERT_TRUE(ExporterListeIni(Liste, fichier.string(), m_suivi).Reussi);
    EXPECT_EQ(Lire(fichier),
              Lignes({"[2 fichiers uniques totalisant 1,52 Ko]", "1=/d/b", "2=/d/a"}));
}

// Read back through FichierIni, the =, ;, brackets, quotes and edge blanks come through unchanged;
// only CR and LF are replaced.
TEST_F(ExportListeTest, IniNomsInhabituelsRelusTelsQuels) {
    Groupe({{"/d/a=b;[c]", 1}, {"/d/ x \"y\" ", 1}, {"/d/l\ni\rgne", 1}, {"/d/\xff\xfe", 1}});
    const auto fichier = m_dossier / "liste.ini";
    ASSERT_TRUE(ExporterListeIni(Liste, fichier.string(), m_suivi).Reussi);
    const std::vector<SectionIni> relu = FichierIni(fichier.string()).LireTout();
    ASSERT_EQ(relu.size(), 1u);
    EXPECT_EQ(relu[0].entrees, (std::vector<EntreeIni>{{"1", "/d/a=b;[c]"},
                                                       {"2", "/d/ x \"y\" "},
                                                       {"3", "/d/l\xE2\x90\x8Ai\xE2\x90\x8Dgne"},
                                                       {"4", "/d/\xff\xfe"}}));
}

TEST_F(ExportListeTest, RemplaceUnFichierExistant) {
    Groupe({{"/d/a", 1}, {"/d/b", 1}});
    EcrireFichier((m_dossier / "liste").string(), std::string(100000, 'x'));
    // No 'x' is left from the 100000-byte file, so the export truncates rather than writing over
    // the start.
    EXPECT_EQ(Exporter(1).find('x'), std::string::npos);
}

TEST_F(ExportListeTest, EchecDEcritureSignale) {
    Groupe({{"/d/a", 1}, {"/d/b", 1}});
    // A named pipe nobody reads is refused at once rather than waited on.
    const std::string tube = (m_dossier / "tube").string();
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    // Four targets: a path under a missing folder, a folder, /dev/full, and the pipe. Each fails
    // for both formats. The result names the target and gives an error text, and progress still
    // ends with Terminer.
    for (const std::string& fichier : {(m_dossier / "absent" / "liste.csv").string(),
                                       m_dossier.string(), std::string("/dev/full"), tube}) {
        for (int format : {1, 2}) {
            SCOPED_TRACE(fichier + " " + std::to_string(format));
            SuiviEnregistre suivi;
            const ResultatEcriture resultat = ExporterListe(Liste, format, fichier, D, suivi);
            EXPECT_FALSE(resultat.Reussi);
            EXPECT_EQ(resultat.Fichier, fichier);
            EXPECT_FALSE(resultat.Erreur.empty());
            EXPECT_TRUE(suivi.Appels.str().ends_with(" T"));
        }
    }
    // For INI only the missing folder and a folder are tried, and the error text is not checked.
    for (const std::string& fichier :
         {(m_dossier / "absent" / "liste.ini").string(), m_dossier.string()}) {
        SCOPED_TRACE(fichier);
        SuiviEnregistre suivi;
        const ResultatEcriture resultat = ExporterListeIni(Liste, fichier, suivi);
        EXPECT_FALSE(resultat.Reussi);
        EXPECT_EQ(resultat.Fichier, fichier);
        EXPECT_TRUE(suivi.Appels.str().ends_with(" T"));
    }
}

struct CasExtension {
    std::string Fichier;
    // Empty when no format matches the path.
    std::optional<FormatListe> Format;
};

class FormatParExtension : public ::testing::TestWithParam<CasExtension> {};

TEST_P(FormatParExtension, ChoisitLeFormat) {
    EXPECT_EQ(FormatSelonExtension(GetParam().Fichier), GetParam().Format);
}

// Case is ignored and only the file's last extension counts. ".htm", ".csv" followed by another
// extension, ".csv" on a folder, and no extension at all give no format.
INSTANTIATE_TEST_SUITE_P(Extensions, FormatParExtension,
                         ::testing::Values(CasExtension{"/tmp/liste.csv", FormatListe::Csv},
                                           CasExtension{"/tmp/LISTE.CSV", FormatListe::Csv},
                                           CasExtension{"liste.Html", FormatListe::Html},
                                           CasExtension{"/tmp/a.b/liste.ini", FormatListe::Ini},
                                           CasExtension{"/tmp/liste.htm", std::nullopt},
                                           CasExtension{"/tmp/liste.csv.txt", std::nullopt},
                                           CasExtension{"/tmp/a.csv/liste", std::nullopt},
                                           CasExtension{"/tmp/liste", std::nullopt}));

} // namespace
