/*
 * Drives ImportationSansFenetre through FixtureImportation on real files in a temporary folder. It
 * covers CSV rows of many shapes from one table, INI sections, unreadable list files, cancelling
 * or closing from the progress callback, sizes and dates taken from disk, and which entries may
 * become rows. It also feeds three megabytes of random bytes. Groups and unique rows are compared
 * with the temporary folder written "$". The report, with times removed, is compared with
 * RapportNormal.
 */
#include "common/FormaterNombre.h"
#include "platform/DateDos.h"
#include "results/ExportListe.h"
#include "results/tests/FixtureImportation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using ListeGroupes = std::vector<std::vector<std::string>>;
using Lignes = std::vector<std::string>;

// Once Rapport() strips the time, time-stamped lines begin with " - ".
const std::string Debut = " - Début de l'importation";
const std::string Fin = " - Fin de l'importation";
const std::string Introuvable = "Impossible de trouver le fichier ";

// E.g. ({"$/zz"}, 1) gives the start line, "Impossible de trouver le fichier $/zz", the end line,
// an empty line and "Nombre de fichiers importés : 1".
Lignes RapportNormal(const Lignes& introuvables, int importes) {
    Lignes lignes{Debut};
    for (const std::string& chemin : introuvables)
        lignes.push_back(Introuvable + chemin);
    lignes.insert(lignes.end(),
                  {Fin, "", "Nombre de fichiers importés : " + std::to_string(importes)});
    return lignes;
}

class ImportationTest : public ::testing::Test, public FixtureImportation {};

// ---------------------------------------------------------------- CSV rows

struct CasCsv {
    const char* Nom;
    Lignes Liste; // "$" stands for the temporary folder
    ListeGroupes Attendus;
    Lignes Introuvables;
};

void PrintTo(const CasCsv& cas, std::ostream* sortie) {
    *sortie << cas.Nom;
}

class LectureCsvTest : public ::testing::TestWithParam<CasCsv>, public FixtureImportation {};

TEST_P(LectureCsvTest, Groupes) {
    // "sub /h" lies in a folder whose name ends with a blank, beside "sub" which holds g.
    for (const char* nom : {"a", "b", "c", "d", "e", "f", "sub/g", "sub /h"})
        Creer(nom);
    Lignes liste;
    for (std::string ligne : GetParam().Liste) {
        // The search resumes after the inserted folder text, so a "$" inside it is never replaced.
        for (auto p = ligne.find('$'); p != std::string::npos; p = ligne.find('$', p + D.size()))
            ligne.replace(p, 1, D);
        liste.push_back(ligne);
    }
    const FinDImportation fin = Importer(liste, FormatImport::Csv);
    EXPECT_EQ(Groupes(), GetParam().Attendus);
    EXPECT_TRUE(Etat.ModeDoublons);
    // The imported count in the report is the number of expected rows.
    int lignes = 0;
    for (const auto& groupe : GetParam().Attendus)
        lignes += static_cast<int>(groupe.size());
    EXPECT_EQ(Rapport(), RapportNormal(GetParam().Introuvables, lignes));
    EXPECT_EQ(fin.AvecResultats, lignes > 0);
    // Maximum and the final position equal the number of list lines, so every line counts as one
    // step, blank and header lines included.
    EXPECT_EQ(Import.Maximum(), static_cast<int32_t>(liste.size()));
    EXPECT_EQ(Etat.PositionProgression.load(), static_cast<int32_t>(liste.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LectureCsvTest,
    ::testing::Values(
        CasCsv{"ExportComplet",
               {"Pairfind - Liste des fichiers dupliqués - 15/12/2026 10:00:00", "",
                ",Groupe,Nom,Taille,Date de création,Emplacement", "", ",1,a,1,01/01/2020,$",
                ",1,b,1,01/01/2020,$", "", ",2,c,1,01/01/2020,$", ",2,g,1,01/01/2020,$/sub"},
               {{"$/a", "$/b"}, {"$/c", "$/sub/g"}},
               {}},
        // Numbers only mark where a group ends.
        CasCsv{"NumerosUnUnDeuxUn",
               {",1,a,,,$", ",1,b,,,$", ",2,c,,,$", ",1,d,,,$"},
               {{"$/a", "$/b"}, {"$/c"}, {"$/d"}},
               {}},
        CasCsv{"SignesEtBlancs",
               {",+1,a,,,$", ",1,b,,,$", ", 1,c,,,$", ",-1,d,,,$", ",7 ,e,,,$", ",+-1,e,,,$",
                ",99999999999999999999,e,,,$", ",0x1,e,,,$", ",,e,,,$"},
               {{"$/a", "$/b", "$/c"}, {"$/d"}},
               {}},
        CasCsv{"VirgulesEnTropOuEnMoins",
               {",1,a,b,1,x,$", ",1,c,1,x,$,", ",1,d,1,$", "x,1,e,1,x,$", ",1,f,1,x,$,x"},
               {{"$/c", "$/e"}},
               {}},
        CasCsv{"FichiersAbsentsSignales",
               {",1,a,,,$", ",1,zz,,,$", ",2,yy,,,$", ",3,a,,,$/nulle-part"},
               {{"$/a"}, {}, {}},
               {"$/zz", "$/yy", "$/nulle-part/a"}},
        // Names and folders are the bytes between the commas: a leading
        // blank belongs to the name, a trailing one to the folder.
        CasCsv{"BlancsDesNomsEtDossiers",
               {",1, a,,,$", ",1,b,,,   $", ",1,h,,,$/sub ", ",1,h,,,$/sub"},
               {{"$/b", "$/sub /h"}},
               {"$/ a", "$/sub/h"}},
        // A uniques row is only read while no duplicates row was seen.
        CasCsv{"UniquesApresDoublonsIgnores", {",1,a,,,$", ",b,,,$"}, {{"$/a"}}, {}}),
    [](const auto& info) { return info.param.Nom; });

// Rows without a group number make a uniques list. The row whose folder does not exist is dropped
// without a report line, and the numbered row after the uniques is ignored.
TEST_F(ImportationTest, CsvUniques) {
    Creer("a", "12345");
    Creer("b", "123");
    const FinDImportation fin =
        Importer({"Pairfind - Liste des fichiers uniques - x", "",
                  ",Nom,Taille,Date de création,Emplacement", "", ",a,5,x," + D, ",b,3,x," + D,
                  ",absent,3,x," + D, ",c,3,x," + D + "/pas-un-dossier", ",1,a,5,x," + D},
                 FormatImport::Csv);
    EXPECT_FALSE(Etat.ModeDoublons);
    EXPECT_EQ(Uniques(), (Lignes{"$/a", "$/b"}));
    // 8 is 5 + 3, the sizes of a and b; the same summary labels the single shown group 0.
    EXPECT_EQ(Etat.TotalUniques.load(), 8u);
    EXPECT_EQ(fin.Label25, "2 fichiers uniques totalisant 8 Octets");
    EXPECT_EQ(Liste.GroupesAffiches(), std::vector<int32_t>{0});
    EXPECT_EQ(Liste.TexteEntete(0), fin.Label25);
    EXPECT_EQ(Rapport(), RapportNormal({"$/absent"}, 2));
}

// ---------------------------------------------------------------- INI

TEST_F(ImportationTest, IniSectionsEtValeurs) {
    Creer("a");
    Creer("b");
    Creer("c");
    // A key before any section, an empty value, a ";" line and a line without "=" are skipped, and
    // blanks before a path are dropped. A second [1] starts a new group rather than joining the
    // first, and [3] stays as an empty group.
    const FinDImportation fin = Importer(
        {"0=" + D + "/c", "[1]", "1=" + D + "/a", "2=", "; 3=" + D + "/c", "3", "4=   " + D + "/b",
         "[2]", "1=", "[1]", "1=" + D + "/c", "[3]", "1=" + D + "/absent"},
        FormatImport::Ini);
    // An empty section still makes a group, counted in the status line.
    EXPECT_EQ(Groupes(), (ListeGroupes{{"$/a", "$/b"}, {}, {"$/c"}, {}}));
    EXPECT_TRUE(Etat.ModeDoublons);
    EXPECT_EQ(fin.Label25, "Nombre de groupes : " + FormaterNombre(4, "### ### ###"));
    EXPECT_EQ(Liste.GroupesAffiches().size(), 4u);
    // One step per section, four in all.
    EXPECT_EQ(Import.Maximum(), 4);
    EXPECT_EQ(Etat.PositionProgression.load(), 4);
    EXPECT_EQ(Rapport(), RapportNormal({"$/absent"}, 3));
}

TEST_F(ImportationTest, CsvLuCommeIniNeDonneRien) {
    Creer("a");
    // A CSV line read as INI falls in no section, so nothing is read.
    const FinDImportation fin = Importer({",1,a,1,x," + D}, FormatImport::Ini);
    EXPECT_FALSE(fin.AvecResultats);
    EXPECT_EQ(fin.Label25, "Aucun résultat");
    EXPECT_EQ(Rapport(), RapportNormal({}, 0));
}

TEST_F(ImportationTest, IniInexistantDonneUneListeVideSansErreur) {
    bool rapporte = false;
    Import.Travail().EnvoyerRapportBug = [&](int32_t) { rapporte = true; };
    // A missing INI list is an empty list: a normal report, step 2, and no bug report, unlike CSV
    // below.
    const FinDImportation fin = Import.Executer(D + "/absent.ini", FormatImport::Ini);
    EXPECT_EQ(Rapport(), RapportNormal({}, 0));
    EXPECT_EQ(Etat.Etape.load(), 2);
    EXPECT_FALSE(rapporte);
}

// ---------------------------------------------------------------- failures

TEST_F(ImportationTest, CsvIllisibleEstUneErreurInterne) {
    // A CSV list that is missing, or that is a folder, stops the import as internal error B1 with
    // one error counted and one bug report for step 1. The handler is set again on each pass, so
    // each run is counted alone.
    for (const std::string& liste : {D + "/absent.csv", D}) {
        std::vector<int32_t> rapports;
        Import.Travail().EnvoyerRapportBug = [&](int32_t etape) { rapports.push_back(etape); };
        const FinDImportation fin = Import.Executer(liste, FormatImport::Csv);
        EXPECT_EQ(Rapport(), (Lignes{Debut, " - Interruption de la recherche - Erreur interne n°B1",
                                     " - Fin de la recherche - Nombre d'erreur : 1", "",
                                     "Nombre de fichiers importés : 0"}));
        EXPECT_EQ(fin.Label25, "Aucun résultat");
        EXPECT_EQ(Etat.Arret.load(), ARRET_ERREUR_INTERNE);
        EXPECT_EQ(Etat.NbErreurs.load(), 1);
        EXPECT_EQ(rapports, std::vector<int32_t>{1});
    }
}

TEST_F(ImportationTest, AnnulationAvantUneLigne) {
    Lignes liste;
    // One hundred files, f99 down to f0, listed in that order in one group.
    for (int i = 99; i >= 0; --i) {
        std::string nom = "f";
        nom += std::to_string(i);
        Creer(nom);
        liste.push_back(",1," + nom + ",1,x," + D);
    }
    // Cancelling when the position reaches 10 leaves exactly 10 rows.
    Import.SurProgression = [&](int32_t position) {
        if (position == 10)
            Import.Travail().Annuler();
    };
    const FinDImportation fin = Importer(liste, FormatImport::Csv);
    EXPECT_EQ(Liste.NombreLignes(), 10);
    EXPECT_TRUE(fin.AvecResultats);
    EXPECT_TRUE(Import.Annulable());
    // Not sorted: the rows keep the order of the list.
    EXPECT_EQ(Groupes()[0].front(), "$/f99");
    // No end or count lines follow the cancel line, and the step stays at 1.
    EXPECT_EQ(Rapport(), (Lignes{Debut, " - Importation annulée par l'utilisateur"}));
    EXPECT_EQ(Etat.Etape.load(), 1);
}

TEST_F(ImportationTest, AnnulationIniAvantUneSection) {
    Creer("a");
    // Cancelling at every progress call still leaves the first section read in full; the second is
    // never read.
    Import.SurProgression = [&](int32_t) { Import.Travail().Annuler(); };
    Importer({"[1]", "1=" + D + "/a", "[2]", "1=" + D + "/a"}, FormatImport::Ini);
    EXPECT_EQ(Groupes(), (ListeGroupes{{"$/a"}}));
}

TEST_F(ImportationTest, FermetureSansSuite) {
    Creer("a");
    // Closing marks the result Ignoree and leaves the report at its start line.
    Import.SurProgression = [&](int32_t) { Etat.Arret = ARRET_FERMETURE; };
    const FinDImportation fin = Importer({",1,a,,," + D, ",1,a,,," + D}, FormatImport::Csv);
    EXPECT_TRUE(fin.Ignoree);
    EXPECT_EQ(Rapport(), (Lignes{Debut}));
}

TEST_F(ImportationTest, TailleEtDateLuesSurLeDisque) {
    const std::string a = Creer("a", "123456");
    Etat.DossiersRecherches = {"/ailleurs/*"};
    // The size and date in the list are ignored. The second row names the same file in the same
    // group and adds neither a record nor size (6, not 12). The searched folders are cleared.
    Importer({",1,a,999,01/01/1999," + D, ",1,a,1,x," + D}, FormatImport::Csv);
    ASSERT_EQ(Etat.Fichiers.Taille(), 1u);
    EXPECT_EQ(Etat.Fichiers[0].Taille, 6u);
    EXPECT_EQ(Etat.Fichiers[0].Date, DateDosDuFichier(a));
    EXPECT_EQ(Etat.Groupes[0].Taille, 6u);
    EXPECT_TRUE(Etat.DossiersRecherches.empty());
}

// ---------------------------------------------------------------- safety

TEST_F(ImportationTest, SeulsLesFichiersOrdinairesDeviennentDesLignes) {
    const std::string a = Creer("a");
    Creer("sub/b");
    ASSERT_EQ(::symlink(a.c_str(), (D + "/lien").c_str()), 0);
    ASSERT_EQ(::symlink((D + "/sub").c_str(), (D + "/lien-dossier").c_str()), 0);
    ASSERT_EQ(::mkfifo((D + "/fifo").c_str(), 0600), 0);
    // With the working folder set to D, a relative "a" would resolve to an existing file; it is
    // still refused. The working folder goes back to "/" afterwards so the process does not stay
    // in the temporary folder.
    ASSERT_EQ(::chdir(D.c_str()), 0);
    using namespace std::string_literals;
    Importer({"[1]", "1=" + D + "/sub", "2=" + D + "/lien", "3=" + D + "/fifo", "4=a",
              "5=" + D + "/a\0suite"s, "6=" + D + "/lien-dossier/b"},
             FormatImport::Ini);
    ASSERT_EQ(::chdir("/"), 0);
    // A file reached through a link to a folder is a file like any other.
    EXPECT_EQ(Groupes(), (ListeGroupes{{"$/lien-dossier/b"}}));
    // A folder, a link to a file, a pipe, a relative name and a name holding a NUL byte are each
    // reported as not found.
    EXPECT_EQ(Rapport(), RapportNormal({"$/sub", "$/lien", "$/fifo", "a", "$/a\0suite"s}, 1));
}

TEST_F(ImportationTest, UneEntreeNommeeDeuxFoisDansUnGroupePriseUneFois) {
    const std::string a = Creer("sub/a");
    ASSERT_EQ(::link(a.c_str(), (D + "/sub/lien-dur").c_str()), 0);
    ASSERT_EQ(::symlink((D + "/sub").c_str(), (D + "/raccourci").c_str()), 0);
    // The same file, named through "./", "//", a link to its folder and plainly twice, gives one
    // row.
    Importer({"[1]", "1=" + D + "/sub/a", "2=" + D + "/sub/./a", "3=" + D + "//sub/a",
              "4=" + D + "/raccourci/a", "5=" + D + "/sub/a", "6=" + D + "/sub/lien-dur", "[2]",
              "1=" + D + "/sub/a"},
             FormatImport::Ini);
    // A hard link is another entry, as a search lists it; another group may
    // hold the file again.
    EXPECT_EQ(Groupes(), (ListeGroupes{{"$/sub/a", "$/sub/lien-dur"}, {"$/sub/a"}}));
}

TEST_F(ImportationTest, DechetsBinairesSansLigneNiPlantage) {
    std::string dechets;
    uint32_t alea = 12345;
    // 3 << 20 is 3145728 bytes, each taken from the top byte of the running value.
    for (int i = 0; i < (3 << 20); ++i) {
        alea = alea * 1103515245 + 12345;
        dechets += static_cast<char>(alea >> 24);
    }
    // The bytes are read bare and behind three different leading byte sequences, in both formats.
    // None gives a row, an error or a result.
    for (const std::string debut : {"", "\xFF\xFE", "\xFE\xFF", "\xEF\xBB\xBF"}) {
        for (FormatImport format : {FormatImport::Csv, FormatImport::Ini}) {
            const FinDImportation fin = ImporterTexte(debut + dechets, format);
            EXPECT_EQ(Liste.NombreLignes(), 0);
            EXPECT_EQ(Etat.NbErreurs.load(), 0);
            EXPECT_FALSE(fin.AvecResultats);
        }
    }
}

} // namespace
