/*
 * Checks EnvoyerAvis against a local test server. It confirms only on status 200 with exactly
 * "--->ok<---" as the body, and the request query is built as shown. When nothing answers, it
 * returns false.
 */
#include "online/Avis.h"

#include "online/tests/ServeurHttpEssai.h"

#include <gtest/gtest.h>

namespace {

class EnvoiTest : public ::testing::Test {
  protected:
    EnvoiTest() {
        m_reglages.ServeurWeb = m_serveur.Adresse();
        m_reglages.DelaisRequete = {2000, 2000};
    }
    ServeurHttpEssai m_serveur;
    ReglagesEnLigne m_reglages;
    const IdentiteProgramme m_identite{125, "poste", "Français"};
};

TEST_F(EnvoiTest, AvisConfirmeSeulementParLaReponseExacte) {
    struct Cas {
        ServeurHttpEssai::Reponse Reponse;
        bool Confirme;
    };
    // A trailing CR LF, another body, status 500 or a silent server each leave the message
    // unconfirmed.
    const Cas cas[] = {
        {{200, "--->ok<---", false, {}}, true}, {{200, "--->ok<---\r\n", false, {}}, false},
        {{200, "erreur", false, {}}, false},    {{500, "--->ok<---", false, {}}, false},
        {{200, "--->ok<---", true, {}}, false},
    };
    m_reglages.DelaisRequete = {1000, 1000};
    for (const auto& c : cas) {
        m_serveur.Repondre("/COLLECTE/ameliorer.php", c.Reponse);
        EXPECT_EQ(EnvoyerAvis(m_reglages, "a\r\nb", "x@y.z", m_identite), c.Confirme)
            << c.Reponse.Corps;
    }
    // CR LF and "ç" are percent-encoded as bytes, while the @ of the e-mail address is left as
    // typed.
    EXPECT_EQ(m_serveur.Requetes().front(),
              "/COLLECTE/ameliorer.php?message=a%0D%0Ab&email=x@y.z&version=125&nomPC=poste"
              "&lang=Fran%C3%A7ais");
}

TEST_F(EnvoiTest, AvisSansServeur) {
    m_reglages.ServeurWeb = "http://127.0.0.1:1";
    EXPECT_FALSE(EnvoyerAvis(m_reglages, "m", "", m_identite));
}

} // namespace
