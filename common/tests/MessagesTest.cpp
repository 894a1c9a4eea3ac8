/*
 * Tests the message lookups. Message by number and TexteFenetre by window-control name read the
 * current TableMessages. Unknown keys give an empty text, and the French table is the one in place
 * by default. Replacing the current table changes later lookups but leaves earlier returned
 * references readable.
 */
#include "common/Messages.h"

#include "common/MessagesFrancais.h"
#include "common/TableMessages.h"

#include <gtest/gtest.h>

namespace {

TEST(Messages, NumeroOuNomInconnuDonneUnTexteVide) {
    // Both negative numbers and gaps inside the numbering (3) give an empty text, as does a number
    // past the last one used (436).
    EXPECT_EQ(Message(-1), "");
    EXPECT_EQ(Message(3), "");
    EXPECT_EQ(Message(436), "");
    EXPECT_EQ(TexteFenetre("Inexistant"), "");
}

TEST(Messages, TextesFrancaisAvecLeursSautsDeLigne) {
    EXPECT_EQ(Message(4), "Rechercher des fichiers dupliqués ou uniques");
    EXPECT_EQ(Message(7), "Chemin du dossier invalide : \n");
    EXPECT_EQ(Message(21), "Echec de suppression du fichier :\n");
    EXPECT_NE(Message(8).find("le problème.\n\nVoici un court extrait de l'aide :\n-Il est"),
              std::string::npos);
    EXPECT_EQ(Message(50), " Octets");
    EXPECT_EQ(Message(56), " Go");
    EXPECT_EQ(Message(311), ",Nom,Taille,Date de création,Emplacement");
    EXPECT_EQ(Message(434), "Envoyer");
}

// These two numbers hold English text inside the French table itself.
TEST(Messages, VingtDeuxEtVingtTroisSontEnAnglais) {
    EXPECT_EQ(Message(22),
              "Pairfind must restart to make the change of language.\nWould you Pairfind restart "
              "now?");
    EXPECT_EQ(Message(23), "Restart?");
}

TEST(Messages, TextesDeLaFenetrePrincipale) {
    EXPECT_EQ(TexteFenetre("TForm1"), "Pairfind - Recherche de fichiers");
    EXPECT_EQ(TexteFenetre("RadioGroup2.2"), "Autre");
    EXPECT_EQ(TexteFenetre("Lang0"), "Français");
    EXPECT_EQ(TexteFenetre("Lang1"), "&English");
    EXPECT_EQ(TexteFenetre("ListView1.Colonne1"), "Modifié le");
}

TEST(Messages, UneTableRemplaceeGardeValidesLesTextesDejaDonnes) {
    // A reference taken before the table is replaced must stay readable afterwards with its old
    // text.
    const std::string& francais = Message(4);
    TableMessages anglais;
    anglais.DefinirMessage(4, "Find duplicate or unique files");
    anglais.DefinirTexteFenetre("Lang0", "English");
    TableMessages::RemplacerCourante(std::move(anglais));
    EXPECT_EQ(Message(4), "Find duplicate or unique files");
    EXPECT_EQ(TexteFenetre("Lang0"), "English");
    EXPECT_EQ(francais, "Rechercher des fichiers dupliqués ou uniques");
    // Puts the French table back so that tests running later in this process see the default
    // texts.
    TableMessages::RemplacerCourante(TableFrancaise());
    EXPECT_EQ(Message(4), "Rechercher des fichiers dupliqués ou uniques");
}

} // namespace
