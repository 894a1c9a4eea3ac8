/*
 * Runs one round trip in four variants. A list of real files with awkward names is built as groups
 * or as unique rows, then exported as CSV or INI. On disk, one file is then removed and another is
 * rewritten longer, and the list is imported into a fresh store and list. The test compares the
 * groups read back and checks each row's size and DOS date against stat. It also checks the
 * report's not-found lines. Records carry a date one day before the file's modification time, so a
 * matching date after import shows it was read from disk rather than from the list.
 */
#include "platform/DateDos.h"
#include "results/ExportListe.h"
#include "results/tests/FixtureImportation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

using ListeGroupes = std::vector<std::vector<std::string>>;
using Lignes = std::vector<std::string>;

// One variant: its name, which also becomes the test's suffix; the export format; and whether rows
// are unique files rather than groups of two.
struct CasAllerRetour {
    const char* Nom;
    FormatListe Export;
    bool Uniques;
};

// GoogleTest prints a parameter with this in failure messages, so only the case name is shown.
void PrintTo(const CasAllerRetour& cas, std::ostream* sortie) {
    *sortie << cas.Nom;
}

// A list exported, some of its files removed or changed on disk, then read
// back: every file that still exists comes back in its group and place,
// whatever bytes its name holds, with its size and date as they are now.
class AllerRetourListeTest : public ::testing::TestWithParam<CasAllerRetour>,
                             public FixtureImportation {
  protected:
    // Five pairs, each exported as one group (or as unique rows). Names hold quotes, bytes above
    // 0x7F, leading and trailing blanks, a comma, a folder name ending in a blank ("dir /y" puts y
    // inside "dir "), and CR and LF.
    const ListeGroupes m_groupes{{"a b.txt", "q\"uo'te.txt"},
                                 {"accentué", "inv\xFF\xFE.bin"},
                                 {" lead", "trail "},
                                 {"com,ma", "x"},
                                 {"dir /y", "cr\rlf\n"}};

    FichierTest Enregistrement(const std::string& nom) {
        const std::string chemin = Creer(nom, "contenu de " + nom);
        struct stat attributs {};
        ::stat(chemin.c_str(), &attributs);
        return {chemin, static_cast<uint64_t>(attributs.st_size),
                DateDosDepuisInstant(attributs.st_mtime - 86400)};
    }

    void Exporter(const std::string& liste) {
        // A file the list does not name, which a name with a leading blank
        // must never be taken for.
        Creer("lead");
        for (const auto& noms : m_groupes) {
            if (GetParam().Uniques) {
                Uniques_(noms);
            } else {
                // Each pair becomes one group, first name joining first.
                Groupe({Enregistrement(noms[0]), Enregistrement(noms[1])});
            }
        }
        // Only the duplicates list is shown as groups before export; the uniques rows are exported
        // as added.
        if (!GetParam().Uniques)
            Liste.AfficherGroupes();
        SuiviProgression suivi;
        // INI goes through ExporterListeIni; every other format goes through ExporterListe with
        // format 1 and a fixed date text.
        const ResultatEcriture ecrit =
            GetParam().Export == FormatListe::Ini
                ? ExporterListeIni(Liste, liste, suivi)
                : ExporterListe(Liste, 1, liste, "15/12/2026 10:00:00", suivi);
        // ASSERT in a void helper only returns from Exporter, but the failure still fails the
        // test.
        ASSERT_TRUE(ecrit.Reussi) << ecrit.Erreur;
    }

    // Same steps as FixtureListe::Uniques, but on real files and without AfficherGroupeUniques;
    // every row goes to group 0 and the returned row id is dropped.
    void Uniques_(const std::vector<std::string>& noms) {
        Etat.ModeDoublons = false;
        for (const std::string& nom : noms) {
            const FichierTest fichier = Enregistrement(nom);
            Etat.TotalUniques += fichier.Taille;
            static_cast<void>(Liste.AjouterLigne(Fichier(fichier), 0));
        }
    }
};

TEST_P(AllerRetourListeTest, MemesGroupesPourLesFichiersRestants) {
    const std::string liste = D + "/.liste";
    Exporter(liste);
    // This name must then appear among the not-found lines and vanish from the first group.
    ASSERT_EQ(std::remove((D + "/q\"uo'te.txt").c_str()), 0);
    const std::string change = Creer("accentué", "plus long qu'avant");

    // A fresh store and list, as after the program was started again.
    EtatRecherche etat;
    // relue and etat are separate from the fixture's Liste and Etat, so nothing from the export
    // run is reused.
    ListeResultats relue(etat);
    ImportationSansFenetre import(etat, relue);
    const bool csv = GetParam().Export == FormatListe::Csv;
    const FinDImportation fin = import.Executer(liste, csv ? FormatImport::Csv : FormatImport::Ini);

    // Against m_groupes: the removed file is gone and the CR LF name is missing because it cannot
    // be found. " lead" stays apart from the plain "lead" file.
    ListeGroupes attendus{{"a b.txt"},
                          {"accentué", "inv\xFF\xFE.bin"},
                          {" lead", "trail "},
                          {"com,ma", "x"},
                          {"dir /y"}};
    // A name with a comma cannot be read back from CSV; it is passed over
    // without a word.
    if (csv)
        attendus[3] = {"x"};
    // For unique rows, the expected groups are flattened in order into one list. An INI import
    // gives one group holding all of them. A CSV import gives no group, only rows in list order,
    // with duplicates mode off.
    if (GetParam().Uniques) {
        std::vector<std::string> tous;
        for (const auto& groupe : attendus)
            tous.insert(tous.end(), groupe.begin(), groupe.end());
        attendus = csv ? ListeGroupes{} : ListeGroupes{tous};
        if (csv) {
            EXPECT_FALSE(etat.ModeDoublons);
            std::vector<std::string> lignes;
            for (IdLigne ligne = 0; ligne < relue.NombreLignes(); ++ligne)
                lignes.push_back(relue.CheminComplet(ligne).substr(D.size() + 1));
            EXPECT_EQ(lignes, tous);
        }
    }
    ListeGroupes groupes;
    for (size_t g = 0; g < etat.Groupes.Taille(); ++g) {
        groupes.emplace_back();
        for (IdLigne ligne : etat.Groupes[g].Lignes)
            groupes.back().push_back(relue.CheminComplet(ligne).substr(D.size() + 1));
    }
    EXPECT_EQ(groupes, attendus);

    // Every row read back must exist now and carry the size and date the disk gives now.
    for (IdLigne ligne = 0; ligne < relue.NombreLignes(); ++ligne) {
        struct stat attributs {};
        ASSERT_EQ(::stat(relue.CheminComplet(ligne).c_str(), &attributs), 0);
        EXPECT_EQ(relue.Taille(ligne), static_cast<uint64_t>(attributs.st_size));
        EXPECT_EQ(relue.DateDos(ligne), DateDosDepuisInstant(attributs.st_mtime));
    }
    const std::vector<std::string>& rapport = import.Rapport();
    // The report opens with one start line and ends with three lines (end, blank, count), as
    // RapportNormal in the import tests shows; only the not-found lines lie between.
    const Lignes introuvables(rapport.begin() + 1, rapport.end() - 3);
    // The name the list wrote with ␍ and ␊ names no file.
    EXPECT_EQ(introuvables,
              (Lignes{"Impossible de trouver le fichier " + D + "/q\"uo'te.txt",
                      "Impossible de trouver le fichier " + D + "/cr\xE2\x90\x8Dlf\xE2\x90\x8A"}));
    EXPECT_TRUE(fin.AvecResultats);
}

// The last argument names each instance after Nom, e.g. Cas/AllerRetourListeTest.IniUniques/….
INSTANTIATE_TEST_SUITE_P(Cas, AllerRetourListeTest,
                         ::testing::Values(CasAllerRetour{"CsvDoublons", FormatListe::Csv, false},
                                           CasAllerRetour{"CsvUniques", FormatListe::Csv, true},
                                           CasAllerRetour{"IniDoublons", FormatListe::Ini, false},
                                           CasAllerRetour{"IniUniques", FormatListe::Ini, true}),
                         [](const auto& info) { return info.param.Nom; });

} // namespace
