/*
 * GoogleTest cases for TextesCochage, three semicolon-separated word lists read from and written
 * to a FichierIni.
 */
#include "checking/TextesCochage.h"

#include "common/FichierIni.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"

#include <gtest/gtest.h>

namespace {

TEST(TextesCochage, ClesAbsentesDonnentLesMotsParDefaut) {
    DossierTemporaire dossier;
    const FichierIni options(dossier.Chemin("Option.ini"));
    const TextesCochage textes = TextesCochage::Lire(options);
    // With no keys in the file, each text falls back to its default word list.
    EXPECT_EQ(textes.Cocher, "Copie;");
    EXPECT_EQ(textes.Decocher, "Original;");
    EXPECT_EQ(textes.Priorite, "Copie;");
}

TEST(TextesCochage, AllerRetourEtClesVidesGardees) {
    DossierTemporaire dossier;
    FichierIni options(dossier.Chemin("Option.ini"));
    // These writes report success by returning false.
    ASSERT_FALSE(options.EcrireTexte("Filtre", "Extensions", ".jpg"));
    ASSERT_FALSE((TextesCochage{"a;b c;", "", "x ;\xC3\xA9;"}.Ecrire(options)));
    const TextesCochage relus = TextesCochage::Lire(options);
    EXPECT_EQ(relus.Cocher, "a;b c;");
    EXPECT_EQ(relus.Decocher, "");
    EXPECT_EQ(relus.Priorite, "x ;\xC3\xA9;");
    EXPECT_EQ(options.LireTexte("Filtre", "Extensions", ""), ".jpg");
    // CRLF line ends, the earlier section kept first, and an empty value still written as a bare
    // key.
    EXPECT_EQ(ContenuFichier(options.Chemin()),
              "[Filtre]\r\nExtensions=.jpg\r\n[Cochage]\r\nCocher=a;b c;\r\nDecocher=\r\n"
              "Priorite=x ;\xC3\xA9;\r\n");
}

} // namespace
