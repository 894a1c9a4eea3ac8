/*
 * Tests LecteurLignes by writing chosen bytes into a file in a temporary folder, reading them back
 * through Suivante until it returns Fin, and comparing the lines with the expected ones. The
 * parameterised cases cover mixed line ends, empty lines, leading marks, UTF-16 in both byte
 * orders, invalid and non-UTF-8 bytes, and NUL bytes. Separate tests place a line end or a UTF-16
 * pair across the kTailleBloc boundary, cut an over-long line at kLongueurMax, and check which
 * kinds of path open at all. ToutLire builds a fresh reader for each call, so every read starts at
 * the beginning of the file.
 */
#include "results/LecteurLignes.h"

#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// One line as the reader returned it: its text, and whether Suivante reported it as LigneCoupee;
// the defaulted == lets EXPECT_EQ compare whole vectors of lines.
struct Lue {
    std::string Texte;
    bool Coupee = false;
    bool operator==(const Lue&) const = default;
};

// Every result other than Fin counts as a line, and only LigneCoupee marks it as cut; the same
// string serves as the output of each call, and push_back stores a copy of its current text.
std::vector<Lue> ToutLire(const std::string& chemin) {
    LecteurLignes lecteur(chemin);
    std::vector<Lue> lignes;
    std::string ligne;
    for (auto lue = lecteur.Suivante(ligne); lue != LecteurLignes::Lecture::Fin;
         lue = lecteur.Suivante(ligne))
        lignes.push_back({ligne, lue == LecteurLignes::Lecture::LigneCoupee});
    return lignes;
}

void Ecrire(const std::string& chemin, const std::string& octets) {
    EcrireFichier(chemin, octets);
}

// Nom names the generated test and is what PrintTo shows; Lignes lists the expected texts, all of
// them uncut.
struct CasLignes {
    const char* Nom;
    std::string Octets;
    std::vector<std::string> Lignes;
};

// Lets gtest name a failing case by Nom instead of dumping its raw bytes.
void PrintTo(const CasLignes& cas, std::ostream* sortie) {
    *sortie << cas.Nom;
}

// Each test gets its own DossierTemporaire, so the file "liste" never carries over from one case
// to the next.
class LecteurLignesTest : public ::testing::TestWithParam<CasLignes> {
  protected:
    DossierTemporaire m_dossier;
};

// No parameterised case reaches kLongueurMax, so every expected entry is built with Coupee false.
TEST_P(LecteurLignesTest, Lignes) {
    const std::string chemin = m_dossier.Chemin("liste");
    Ecrire(chemin, GetParam().Octets);
    std::vector<Lue> attendues;
    for (const std::string& ligne : GetParam().Lignes)
        attendues.push_back({ligne, false});
    EXPECT_EQ(ToutLire(chemin), attendues);
}

using namespace std::string_literals;

// The s suffix makes a literal a std::string that keeps its embedded NUL bytes; without it the
// text would stop at the first NUL. Expected results show that an empty file or a mark alone gives
// no line, that a final line end adds no empty line, and that CR followed by CRLF gives an empty
// line between.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteurLignesTest,
    ::testing::Values(CasLignes{"Vide", "", {}},
                      CasLignes{"FinsMelangees", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
                      CasLignes{"FinFinaleSansLigneDePlus", "a\r\n", {"a"}},
                      CasLignes{"LignesVides", "\r\n\n\r\r\n", {"", "", "", ""}},
                      CasLignes{"RetourPuisRetourLigneSepares", "a\r\r\nb", {"a", "", "b"}},
                      CasLignes{"MarqueUtf8",
                                "\xEF\xBB\xBF"
                                "a,b\r\nc",
                                {"a,b", "c"}},
                      CasLignes{"MarqueUtf8Seule", "\xEF\xBB\xBF", {}},
                      CasLignes{"Utf16PetitBoutiste",
                                "\xFF\xFE"
                                "a\0\xE9\0\r\0\n\0\x3D\xD8\x00\xDE"s,
                                {"a\xC3\xA9", "\xF0\x9F\x98\x80"}},
                      CasLignes{"Utf16GrandBoutiste", "\xFE\xFF\0/\0x\0\n\0y"s, {"/x", "y"}},
                      // A lone surrogate keeps its value as bytes no valid name decodes
                      // to; an odd last byte is dropped.
                      CasLignes{"Utf16Invalide",
                                "\xFF\xFE\x00\xD8"
                                "a\0\x00\xDC\n\0b\0z"s,
                                {"\xED\xA0\x80"
                                 "a\xED\xB0\x80",
                                 "b"}},
                      CasLignes{"OctetsInvalidesGardes", "\xFF\xFE\xFF", {}},
                      CasLignes{"OctetsNonUtf8", "/d/\xE9t\xE9\r\n", {"/d/\xE9t\xE9"}},
                      CasLignes{"OctetNul", "a\0b\n"s, {"a\0b"s}}),
    [](const auto& info) { return info.param.Nom; });

// The first block holds kTailleBloc - 1 letters plus the CR, exactly kTailleBloc bytes; the
// expected result shows that CR and LF still make one line end across the boundary, with no empty
// line between them.
TEST(LecteurLignes, FinDeLigneAChevalSurDeuxBlocs) {
    DossierTemporaire dossier;
    const std::string chemin = dossier.Chemin("liste");
    // The CR ends the first block, its LF starts the second.
    const std::string premiere(LecteurLignes::kTailleBloc - 1, 'y');
    Ecrire(chemin, premiere + "\r\nfin");
    EXPECT_EQ(ToutLire(chemin), (std::vector<Lue>{{premiere, false}, {"fin", false}}));
}

TEST(LecteurLignes, PaireUtf16ACevalSurDeuxBlocs) {
    DossierTemporaire dossier;
    const std::string chemin = dossier.Chemin("liste");
    // After the mark, the high half of U+1F600 ends the first block.
    const size_t unites = (LecteurLignes::kTailleBloc - 2) / 2 - 1;
    std::string octets = "\xFF\xFE";
    for (size_t i = 0; i < unites; ++i)
        octets += std::string("a\0", 2);
    octets += std::string("\x3D\xD8\x00\xDE", 4);
    Ecrire(chemin, octets);
    EXPECT_EQ(ToutLire(chemin),
              (std::vector<Lue>{{std::string(unites, 'a') + "\xF0\x9F\x98\x80", false}}));
}

TEST(LecteurLignes, LigneTropLongueCoupeeEtSigneeSansTenirEnMemoire) {
    DossierTemporaire dossier;
    const std::string chemin = dossier.Chemin("liste");
    // 3 << 20 is 3 MiB, more than kLongueurMax must be for the cut to happen.
    const std::string longue(3 << 20, 'z');
    Ecrire(chemin, "a\n" + longue + "\nb");
    const std::vector<Lue> lignes = ToutLire(chemin);
    ASSERT_EQ(lignes.size(), 3u);
    EXPECT_EQ(lignes[0], (Lue{"a", false}));
    // Only the first kLongueurMax bytes are kept and flagged, and the next line "b" still comes
    // whole, so the rest of the long line is skipped up to its LF.
    EXPECT_EQ(lignes[1], (Lue{longue.substr(0, LecteurLignes::kLongueurMax), true}));
    EXPECT_EQ(lignes[2], (Lue{"b", false}));
}

// A FIFO, a directory and a missing path each give Ouvert() false; only the one-byte regular file
// gives true.
TEST(LecteurLignes, SeulUnFichierOrdinaireEstLu) {
    DossierTemporaire dossier;
    const std::string fifo = dossier.Chemin("fifo");
    // The FIFO gets no writer; ASSERT ends the test at once if it cannot be created.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO with no writer must not block, nor read anything.
    EXPECT_FALSE(LecteurLignes(fifo).Ouvert());
    EXPECT_FALSE(LecteurLignes(dossier.Chemin()).Ouvert());
    EXPECT_FALSE(LecteurLignes(dossier.Chemin("absent")).Ouvert());
    Ecrire(dossier.Chemin("liste"), "x");
    EXPECT_TRUE(LecteurLignes(dossier.Chemin("liste")).Ouvert());
}

} // namespace
