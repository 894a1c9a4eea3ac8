/*
 * Checks how the update server's reply is parsed. The reply is cut at "-|-" into fields, and the
 * first field must be exactly the marker. The second field is both the version label shown to the
 * user and the "obligatoire" flag. The third field is the integer version, the fourth is the text
 * for the question, and the fifth is a "-!-" list of file name and URL pairs. File names from that
 * list are accepted only when they are plain names.
 */
#include "online/ReponseMiseAJour.h"

#include <gtest/gtest.h>

namespace {

const std::string kMarqueur = "<<<<>MAJ<>>>>";

TEST(ReponseMiseAJour, ChampsDecoupesAuSeparateur) {
    // The expectation shows that blank text before the marker and the final CRLF are dropped. The
    // space after a separator (" 1.2.6") is dropped, but the space before one ("126 ") is kept.
    const auto reponse =
        DecouperReponseMiseAJour("  \r\n" + kMarqueur + "-|- 1.2.6-|-126 -|-Texte-|-a-!-b\r\n");
    EXPECT_EQ(reponse, (ReponseMiseAJour{kMarqueur, "1.2.6", "126 ", "Texte", "a-!-b"}));
}

TEST(ReponseMiseAJour, SecoursEtUtilisabilite) {
    struct Cas {
        std::string Texte;
        bool Secours;
        bool Utilisable;
    };
    // A fallback is needed when the first field is not exactly the marker (case matters, and no
    // prefix is allowed) or when there are fewer than four fields. A reply is usable only when its
    // fifth field is non-empty. Extra fields are ignored.
    const Cas cas[] = {
        {"", true, false},
        {"<html>garbage</html>", true, false},
        {kMarqueur + "-|-a-|-126", true, false},
        // The marker with four fields: no fallback, and still unusable.
        {kMarqueur + "-|-a-|-126-|-t", false, false},
        {kMarqueur + "-|-a-|-126-|-t-|-", false, false},
        {kMarqueur + "-|-a-|-126-|-t-|-l", false, true},
        {kMarqueur + "-|-a-|-126-|-t-|-l-|-x-|-y", false, true},
        {"<<<<>maj<>>>>-|-a-|-126-|-t-|-l", true, false},
        {"x" + kMarqueur + "-|-a-|-126-|-t-|-l", true, false},
    };
    for (const auto& c : cas) {
        const auto reponse = DecouperReponseMiseAJour(c.Texte);
        EXPECT_EQ(SecoursNecessaire(reponse), c.Secours) << c.Texte;
        EXPECT_EQ(ReponseUtilisable(reponse), c.Utilisable) << c.Texte;
    }
}

TEST(ReponseMiseAJour, VersionEntiereOuZero) {
    // The whole field must be an int: at most one sign, then digits, with leading zeros allowed.
    // Anything else gives 0, and so does a value out of range: 99999999999 is above 2147483647.
    const std::pair<std::string, int> cas[] = {
        {"126", 126},
        {"125", 125},
        {"abc", 0},
        {"", 0},
        {"126 ", 0},
        {"12a", 0},
        {"+127", 127},
        {"-5", -5},
        {"+-5", 0},
        {"1.2", 0},
        {"0126", 126},
        {"99999999999", 0},
        {"2147483647", 2147483647},
    };
    for (const auto& [texte, valeur] : cas) {
        EXPECT_EQ(VersionOfferte({kMarqueur, "x", texte}), valeur) << texte;
    }
    // A reply with no third field also gives 0.
    EXPECT_EQ(VersionOfferte({kMarqueur}), 0);
}

TEST(ReponseMiseAJour, ObligatoireAuMotPres) {
    // Only the exact lowercase word counts; a capital letter, a trailing space or a missing field
    // all give false.
    EXPECT_TRUE(MiseAJourObligatoire({kMarqueur, "obligatoire"}));
    EXPECT_FALSE(MiseAJourObligatoire({kMarqueur, "Obligatoire"}));
    EXPECT_FALSE(MiseAJourObligatoire({kMarqueur, "obligatoire "}));
    EXPECT_FALSE(MiseAJourObligatoire({kMarqueur}));
}

TEST(ReponseMiseAJour, QuestionAvecVersionEtTexte) {
    // The current version comes from the caller ("1.2.5"). The offered one is the second field,
    // not the numeric third field.
    const auto question =
        QuestionMiseAJour({kMarqueur, "1.2.6", "126", "Corrections", "l"}, "1.2.5");
    EXPECT_EQ(question, "Nouvelle version de Pairfind disponible.\nVersion actuelle : 1.2.5"
                        "\nVersion disponible : 1.2.6\nCorrections\nTélécharger la mise à jour "
                        "(Si vous quittez Pairfind il restera actif en arrière plan pour terminer "
                        "son téléchargement) et l'installer au prochain lancement de Pairfind?");
}

TEST(ReponseMiseAJour, ListeLueParPaires) {
    const auto liste = ListeTelechargement(
        {kMarqueur, "o", "126", "t", "Pairfind.new-!-http://h/a-!- Pairfind.new.sig-!-http://h/b"});
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[0].Nom, "Pairfind.new");
    EXPECT_EQ(liste[0].Url, "http://h/a");
    EXPECT_EQ(liste[1].Nom, "Pairfind.new.sig");
    // Three items: the odd last one is left out.
    EXPECT_EQ(ListeTelechargement({kMarqueur, "o", "126", "t", "a-!-http://h/a-!-b"}).size(), 1u);
    EXPECT_TRUE(ListeTelechargement({kMarqueur, "o", "126", "t"}).empty());
}

TEST(ReponseMiseAJour, NomsSimplesSeulement) {
    // Accepted names are non-empty, are not "." or "..", and contain no slash of either kind, no
    // colon and no NUL byte. Spaces and a leading ".." followed by other characters are allowed.
    const std::pair<std::string, bool> cas[] = {
        {"Pairfind.new", true},
        {"Pairfind.new.eng", true},
        {"notes .txt", true},
        {"..x", true},
        {"", false},
        {".", false},
        {"..", false},
        {"..\\x.dll", false},
        {"../x", false},
        {"/etc/x", false},
        {"a/b", false},
        {"C:x", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& [nom, simple] : cas) {
        EXPECT_EQ(NomFichierSimple(nom), simple) << nom;
    }
}

} // namespace
