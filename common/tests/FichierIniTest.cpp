/*
 * Tests FichierIni on a real file in a fresh temporary folder for each test. It covers reading
 * with defaults, names matched without regard to case, edits that keep every other byte, CRLF ends
 * on added lines, error texts on failed writes, and changes made by another object or program
 * being seen. Write calls return an error object that is empty on success, hence ASSERT_FALSE
 * before the bytes are checked.
 */
#include "common/FichierIni.h"

#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FichierIniTest : public ::testing::Test {
  protected:
    void EcrireOctets(const std::string& octets) const { EcrireFichier(m_chemin, octets); }
    std::string LireOctets() const { return ContenuFichier(m_chemin); }

    DossierTemporaire m_temporaire;
    // Declared after m_temporaire, so the folder exists before these paths are taken from it.
    const fs::path m_dossier = m_temporaire.Chemin();
    const std::string m_chemin = m_temporaire.Chemin("Option.ini");
};

TEST_F(FichierIniTest, FichierAbsentDonneLesValeursParDefaut) {
    const FichierIni ini(m_chemin);
    EXPECT_EQ(ini.LireTexte("Filtre", "TailleMin", "1000"), "1000");
    EXPECT_TRUE(ini.LireBooleen("Filtre", "Protéger les fichiers systèmes", true));
    EXPECT_EQ(ini.LireEntier("Analyse", "TypeRecherche", 0), 0);
    EXPECT_TRUE(ini.LireCles("Liste").empty());
    EXPECT_TRUE(ini.LireSections().empty());
    // Reading never creates the file.
    EXPECT_FALSE(fs::exists(m_chemin));
}

TEST_F(FichierIniTest, CleOuSectionAbsenteDonneLaValeurParDefautMaisUneValeurVideReste) {
    EcrireOctets("[Interface]\r\nLangue=\r\n");
    const FichierIni ini(m_chemin);
    // A key written with nothing after = is present with an empty value, so the default is not
    // used.
    EXPECT_EQ(ini.LireTexte("Interface", "Langue", "defaut"), "");
    EXPECT_EQ(ini.LireTexte("Interface", "Autre", "defaut"), "defaut");
    EXPECT_EQ(ini.LireTexte("Filtre", "Langue", "defaut"), "defaut");
}

TEST_F(FichierIniTest, NouvelleCleEnFinDeSectionNouvelleSectionEnFinDeFichier) {
    FichierIni ini(m_chemin);
    EXPECT_FALSE(ini.EcrireBooleen("Filtre", "Protéger les fichiers systèmes", true));
    EXPECT_FALSE(ini.EcrireTexte("Analyse", "Ko compare", "100"));
    EXPECT_FALSE(ini.EcrireBooleen("Filtre", "TailleMinActif", false));
    EXPECT_FALSE(ini.EcrireEntier("Analyse", "TypeRecherche", 2));
    // A new key goes after the last key of its section, and a new section goes at the end of the
    // file. Added lines end in CRLF, and booleans are written as 1 and 0.
    EXPECT_EQ(LireOctets(), "[Filtre]\r\n"
                            "Protéger les fichiers systèmes=1\r\n"
                            "TailleMinActif=0\r\n"
                            "[Analyse]\r\n"
                            "Ko compare=100\r\n"
                            "TypeRecherche=2\r\n");
}

TEST_F(FichierIniTest, NomsSansEgardALaCasse) {
    EcrireOctets("[filtre]\r\nprotéger LES fichiers systèmes=0\r\n");
    FichierIni ini(m_chemin);
    // Case is folded for letters outside ASCII too, as in É.
    EXPECT_FALSE(ini.LireBooleen("FILTRE", "PROTÉGER les fichiers systèmes", true));
    EXPECT_FALSE(ini.EcrireBooleen("Filtre", "Protéger les fichiers systèmes", true));
    // The existing line keeps its own spelling; only its value changes.
    EXPECT_EQ(LireOctets(), "[filtre]\r\nprotéger LES fichiers systèmes=1\r\n");
}

TEST_F(FichierIniTest, LesAutresLignesRestentOctetPourOctet) {
    const std::string avant = "\xEF\xBB\xBF; réglages\n"
                              "  [ Filtre ]  \r\n"
                              "TailleMin = 5\n"
                              "ligne sans egal\r\n"
                              "\r\n"
                              "[Analyse]\r\n"
                              "Nom=1\r\n"
                              "\r\n"
                              "\r\n"
                              "[Liste]\n"
                              "/data/*=";
    EcrireOctets(avant);
    FichierIni ini(m_chemin);
    // Blanks around the key and the value are cut on reading.
    EXPECT_EQ(ini.LireTexte("Filtre", "TailleMin", ""), "5");
    ASSERT_FALSE(ini.EcrireTexte("Analyse", "Contenu", "0"));
    ASSERT_FALSE(ini.EcrireTexte("Filtre", "TailleMin", "6"));
    // The replaced line loses the blanks around = but keeps its LF end. The added key lands after
    // Nom=1, before the blank lines that part the sections.
    EXPECT_EQ(LireOctets(), "\xEF\xBB\xBF; réglages\n"
                            "  [ Filtre ]  \r\n"
                            "TailleMin=6\n"
                            "ligne sans egal\r\n"
                            "\r\n"
                            "[Analyse]\r\n"
                            "Nom=1\r\n"
                            "Contenu=0\r\n"
                            "\r\n"
                            "\r\n"
                            "[Liste]\n"
                            "/data/*=");
}

TEST_F(FichierIniTest, DerniereLigneSansFinDeLigne) {
    EcrireOctets("[A]\r\nx=1");
    FichierIni ini(m_chemin);
    ASSERT_FALSE(ini.EcrireTexte("A", "y", "2"));
    // A last line without an end gets CRLF before anything is added after it.
    EXPECT_EQ(LireOctets(), "[A]\r\nx=1\r\ny=2\r\n");
    // The file is rewritten behind the object's back; the next write works from the new bytes.
    EcrireOctets("[A]\r\nx=1");
    ASSERT_FALSE(ini.EcrireTexte("B", "k", "v"));
    EXPECT_EQ(LireOctets(), "[A]\r\nx=1\r\n[B]\r\nk=v\r\n");
}

TEST_F(FichierIniTest, ClesEtSectionsDansLOrdreDuFichier) {
    EcrireOctets("[Liste]\r\n/b/*=\r\n; note\r\n/A/*=\r\n/c/=\r\n[Autre]\r\nz=1\r\n");
    const FichierIni ini(m_chemin);
    // Keys come in file order, the comment line is skipped, and the section is found whatever its
    // case.
    EXPECT_EQ(ini.LireCles("LISTE"), (std::vector<std::string>{"/b/*", "/A/*", "/c/"}));
    EXPECT_EQ(ini.LireSections(), (std::vector<std::string>{"Liste", "Autre"}));
    EXPECT_EQ(ini.LireTout(),
              (std::vector<SectionIni>{{"Liste", {{"/b/*", ""}, {"/A/*", ""}, {"/c/", ""}}},
                                       {"Autre", {{"z", "1"}}}}));
}

TEST_F(FichierIniTest, ValeurLueJusquA2047Caracteres) {
    std::string eAccents;
    for (int i = 0; i < 3000; ++i) {
        eAccents += "é";
    }
    FichierIni ini(m_chemin);
    ASSERT_FALSE(ini.EcrireTexte("S", "ascii", std::string(3000, 'a')));
    ASSERT_FALSE(ini.EcrireTexte("S", "accents", eAccents));
    // Reads stop at 2047 characters, not bytes: 3000 two-byte é give 2047 × 2 = 4094 bytes.
    EXPECT_EQ(ini.LireTexte("S", "ascii", ""), std::string(2047, 'a'));
    EXPECT_EQ(ini.LireTexte("S", "accents", ""), eAccents.substr(0, 2047 * 2));
    // LireTout applies the same limit.
    EXPECT_EQ(ini.LireTout()[0].entrees[0].valeur.size(), 2047u);
}

TEST_F(FichierIniTest, ValeursGardentEgalEtBlancsFinauxMaisPasLesSautsDeLigne) {
    FichierIni ini(m_chemin);
    ASSERT_FALSE(ini.EcrireTexte("1", "1", "/data/a=b/fin "));
    ASSERT_FALSE(ini.EcrireTexte("1", "2", "ligne1\r\nligne2"));
    EXPECT_EQ(ini.LireTexte("1", "1", ""), "/data/a=b/fin ");
    // Only the first = splits the key from the value. A carriage return and a line feed each
    // become one space, so the value keeps its length and stays on one line.
    EXPECT_EQ(ini.LireTexte("1", "2", ""), "ligne1  ligne2");
    EXPECT_EQ(LireOctets(), "[1]\r\n1=/data/a=b/fin \r\n2=ligne1  ligne2\r\n");
}

// The value written for k, the boolean read with default true, and the integer read with default
// 42.
struct CasValeur {
    const char* valeur;
    bool booleen;
    int entier;
};

void PrintTo(const CasValeur& cas, std::ostream* sortie) {
    *sortie << '"' << cas.valeur << '"';
}

class LectureTypee : public FichierIniTest, public ::testing::WithParamInterface<CasValeur> {};

TEST_P(LectureTypee, EntierDecimalSinonDefaut) {
    EcrireOctets(std::string("[S]\r\nk=") + GetParam().valeur + "\r\n");
    const FichierIni ini(m_chemin);
    EXPECT_EQ(ini.LireBooleen("S", "k", true), GetParam().booleen);
    EXPECT_EQ(ini.LireEntier("S", "k", 42), GetParam().entier);
}

// A boolean is true for any integer but 0, and falls back to the default wherever the integer
// does. Blanks around the number are cut and a sign is allowed, while hex, trailing letters or a
// number beyond int give the default.
INSTANTIATE_TEST_SUITE_P(Valeurs, LectureTypee,
                         ::testing::Values(CasValeur{"1", true, 1}, CasValeur{"0", false, 0},
                                           CasValeur{"7", true, 7}, CasValeur{"-4", true, -4},
                                           CasValeur{"+3", true, 3}, CasValeur{" 0 ", false, 0},
                                           CasValeur{"", true, 42}, CasValeur{"abc", true, 42},
                                           CasValeur{"1x", true, 42}, CasValeur{"0x1", true, 42},
                                           CasValeur{"99999999999", true, 42}));

TEST_F(FichierIniTest, EcritureImpossibleDonneUneErreurAvecLeChemin) {
    const auto absent = (m_dossier / "absent" / "Option.ini").string();
    FichierIni dansDossierAbsent(absent);
    const auto erreur = dansDossierAbsent.EcrireTexte("A", "b", "c");
    ASSERT_TRUE(erreur);
    // The error text names the path that could not be written.
    EXPECT_EQ(erreur->Texte(), "Unable to write to " + absent);

    const auto dossier = (m_dossier / "dossier.ini").string();
    fs::create_directory(dossier);
    FichierIni surUnDossier(dossier);
    // A folder at the target path is refused and stays a folder.
    EXPECT_TRUE(surUnDossier.EcrireTexte("A", "b", "c"));
    EXPECT_TRUE(fs::is_directory(dossier));
}

TEST_F(FichierIniTest, FichierEnLectureSeuleRefuseLEcritureEtResteIntact) {
    if (::geteuid() == 0) {
        // Root ignores the read-only permission, so the test would not hold.
        GTEST_SKIP() << "root writes read-only files";
    }
    EcrireOctets("[A]\r\nb=1\r\n");
    fs::permissions(m_chemin, fs::perms::owner_read);
    FichierIni ini(m_chemin);
    EXPECT_TRUE(ini.EcrireTexte("A", "b", "2"));
    EXPECT_EQ(LireOctets(), "[A]\r\nb=1\r\n");
}

TEST_F(FichierIniTest, EffacerSectionRetireSesLignesEtGardeLesAutres) {
    EcrireOctets("[Liste]\r\n/a/*=\r\n\r\n[Autre]\r\nx=1\r\n[liste]\r\n/b/*=\r\n");
    FichierIni ini(m_chemin);
    ASSERT_FALSE(ini.EffacerSection("Liste"));
    EXPECT_EQ(LireOctets(), "[Autre]\r\nx=1\r\n");
    ASSERT_FALSE(ini.Ecrire({{"Liste", {{"/c/*", ""}, {"/d/", ""}}}}));
    // Ecrire adds a section that is no longer there at the end of the file.
    EXPECT_EQ(LireOctets(), "[Autre]\r\nx=1\r\n[Liste]\r\n/c/*=\r\n/d/=\r\n");
}

TEST_F(FichierIniTest, EcrireLaMemeValeurNeTouchePasLeFichier) {
    EcrireOctets("[A]\r\nb=1\r\n");
    // Moving the time an hour back makes any rewrite visible, whatever the clock's resolution.
    const auto autrefois = fs::last_write_time(m_chemin) - std::chrono::hours(1);
    fs::last_write_time(m_chemin, autrefois);
    FichierIni ini(m_chemin);
    // Writing the same value under names in another case does not write the file.
    EXPECT_FALSE(ini.EcrireTexte("a", "B", "1"));
    EXPECT_EQ(fs::last_write_time(m_chemin), autrefois);
    EXPECT_FALSE(ini.EcrireTexte("A", "b", "2"));
    EXPECT_NE(fs::last_write_time(m_chemin), autrefois);
}

TEST_F(FichierIniTest, EffacerDansUnFichierAbsentNeLeCreePas) {
    FichierIni ini(m_chemin);
    EXPECT_FALSE(ini.EffacerSection("Liste"));
    // With nothing to erase, no file is made and no error is returned.
    EXPECT_FALSE(fs::exists(m_chemin));
}

TEST_F(FichierIniTest, SectionEnDoubleLaPremiereEstLue) {
    EcrireOctets("[S]\r\nk=1\r\n[s]\r\nk=2\r\nj=3\r\n");
    FichierIni ini(m_chemin);
    EXPECT_EQ(ini.LireTexte("S", "k", ""), "1");
    // Only the first section of a name is read: the j of the second one is not seen, and writing j
    // adds it to the first.
    EXPECT_EQ(ini.LireTexte("S", "j", "absent"), "absent");
    ASSERT_FALSE(ini.EcrireTexte("S", "j", "4"));
    EXPECT_EQ(LireOctets(), "[S]\r\nk=1\r\nj=4\r\n[s]\r\nk=2\r\nj=3\r\n");
}

TEST_F(FichierIniTest, EcritureGroupeeEgaleAuxEcrituresUneAUne) {
    std::vector<SectionIni> sections;
    for (int groupe = 1; groupe <= 10; ++groupe) {
        SectionIni section{std::to_string(groupe), {}};
        for (int rang = 1; rang <= 20; ++rang) {
            section.entrees.push_back({std::to_string(rang), "/data/g" + std::to_string(groupe) +
                                                                 "/" + std::to_string(rang)});
        }
        sections.push_back(section);
    }
    // Section "1" comes again: key 2 is replaced in place, and key 21 is added then overwritten,
    // so section 1 ends with 21 keys.
    sections.push_back({"1", {{"2", "remplacee"}, {"21", "ajoutee"}, {"21", "encore"}}});
    FichierIni groupe(m_chemin);
    // Ten sections of twenty keys each, plus the extra one, written in one call.
    ASSERT_FALSE(groupe.Ecrire(sections));
    const auto groupee = LireOctets();

    fs::remove(m_chemin);
    FichierIni uneAUne(m_chemin);
    for (const auto& section : sections) {
        for (const auto& entree : section.entrees) {
            ASSERT_FALSE(uneAUne.EcrireTexte(section.nom, entree.cle, entree.valeur));
        }
    }
    EXPECT_EQ(LireOctets(), groupee);
    EXPECT_EQ(uneAUne.LireTexte("1", "2", ""), "remplacee");
    EXPECT_EQ(uneAUne.LireTexte("1", "21", ""), "encore");
    EXPECT_EQ(uneAUne.LireCles("1").size(), 21u);
}

// The file is parsed once and kept; a change made beside the program is
// still seen at the next read, also one that keeps the size, whether the
// file has just been written or had settled long before.
TEST_F(FichierIniTest, ChangementParUnAutreProgrammeVu) {
    const auto autrefois = fs::file_time_type::clock::now() - std::chrono::hours(1);
    for (const bool stable : {false, true}) {
        EcrireOctets("[A]\r\nb=1\r\n");
        if (stable) {
            fs::last_write_time(m_chemin, autrefois);
        }
        const FichierIni ini(m_chemin);
        EXPECT_EQ(ini.LireTexte("A", "b", ""), "1");
        {
            std::fstream fichier(m_chemin, std::ios::in | std::ios::out | std::ios::binary);
            // Offset 7 is the 1 of b=1, since [A] and CRLF take bytes 0 to 4, so the file size
            // stays the same.
            fichier.seekp(7);
            fichier << '2';
        }
        if (stable) {
            // The time moves by only one second from the one first read.
            fs::last_write_time(m_chemin, autrefois + std::chrono::seconds(1));
        }
        EXPECT_EQ(ini.LireTexte("A", "b", ""), "2") << stable;
        // A fresh object sees the change too, with names in another case.
        EXPECT_EQ(FichierIni(m_chemin).LireEntier("a", "B", 0), 2) << stable;
    }
}

TEST_F(FichierIniTest, EcritureParUnAutreObjetVue) {
    EcrireOctets("[A]\r\nb=1\r\n");
    // The time is set an hour back, so the write gives a different one.
    fs::last_write_time(m_chemin, fs::file_time_type::clock::now() - std::chrono::hours(1));
    const FichierIni lecteur(m_chemin);
    EXPECT_EQ(lecteur.LireTexte("A", "b", ""), "1");
    FichierIni ecrivain(m_chemin);
    ASSERT_FALSE(ecrivain.EcrireTexte("A", "b", "3"));
    // The reader sees the other object's write without being told of it.
    EXPECT_EQ(lecteur.LireTexte("A", "b", ""), "3");
}

// Many sections: the first of each name is found.
TEST_F(FichierIniTest, CentMilleSections) {
    std::string texte;
    for (int i = 0; i < 100'000; ++i) {
        const std::string numero = std::to_string(i);
        texte.append("[S").append(numero).append("]\r\nv=").append(numero).append("\r\n");
    }
    // A second section whose name differs only in case from S99999.
    texte += "[s99999]\r\nv=double\r\n";
    EcrireOctets(texte);
    const FichierIni ini(m_chemin);
    // i runs 0, 9999, ..., 99990: eleven lookups, each with the section in lower case and the key
    // V in upper case.
    for (int i = 0; i < 100'000; i += 9'999) {
        const std::string section = std::string("s").append(std::to_string(i));
        EXPECT_EQ(ini.LireEntier(section, "V", -1), i);
    }
    // The first S99999 wins over the later [s99999].
    EXPECT_EQ(ini.LireEntier("S99999", "v", -1), 99'999);
    // Sections of the same name are all listed: 100000 plus the duplicate.
    EXPECT_EQ(ini.LireSections().size(), 100'001u);
}

} // namespace
