/*
 * Runs feedback sending and problem reports against a local test server whose requested paths are
 * recorded. The helpers do what a caller does: a report is sent only when SignalementRecherche or
 * SignalementImportation returns a URL.
 */
#include "engine/EtatRecherche.h"
#include "online/Avis.h"
#include "online/Signalement.h"
#include "online/tests/ServeurHttpEssai.h"

#include <gtest/gtest.h>

namespace {

class EnvoiTest : public ::testing::Test {
  protected:
    void SignalerRecherche(const EtatRecherche& etat) const {
        if (const auto url = SignalementRecherche(m_reglages, 125, etat)) {
            EnvoyerSignalement(m_reglages, *url);
        }
    }
    void SignalerImportation(const EtatRecherche& etat) const {
        if (const auto url = SignalementImportation(m_reglages, 125, etat)) {
            EnvoyerSignalement(m_reglages, *url);
        }
    }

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
    // Only status 200 with exactly "--->ok<---" as the body confirms. A trailing CR LF, any other
    // body, status 500 or a server that stays silent all count as not confirmed.
    const Cas cas[] = {
        {{200, "--->ok<---", false, {}}, true}, {{200, "--->ok<---\r\n", false, {}}, false},
        {{200, "erreur", false, {}}, false},    {{500, "--->ok<---", false, {}}, false},
        {{200, "--->ok<---", true, {}}, false},
    };
    // The shorter one-second delays make the silent case end sooner.
    m_reglages.DelaisRequete = {1000, 1000};
    for (const auto& c : cas) {
        m_serveur.Repondre("/COLLECTE/ameliorer.php", c.Reponse);
        EXPECT_EQ(EnvoyerAvis(m_reglages, "a\r\nb", "x@y.z", m_identite), c.Confirme)
            << c.Reponse.Corps;
    }
    // The CR LF in the message is sent as %0D%0A and "ç" as its UTF-8 bytes %C3%A7, while the @ of
    // the e-mail address goes through as typed.
    EXPECT_EQ(m_serveur.Requetes().front(),
              "/COLLECTE/ameliorer.php?message=a%0D%0Ab&email=x@y.z&version=125&nomPC=poste"
              "&lang=Fran%C3%A7ais");
}

TEST_F(EnvoiTest, AvisSansServeur) {
    m_reglages.ServeurWeb = "http://127.0.0.1:1";
    EXPECT_FALSE(EnvoyerAvis(m_reglages, "m", "", m_identite));
}

TEST_F(EnvoiTest, SignalementDeRechercheSurErreurInterneSeulement) {
    EtatRecherche etat;
    etat.NbFichiers = 1200;
    etat.NbDupliques = 34;
    etat.Etape = 3;
    etat.nbRelanceA = 1;
    etat.nbRelanceR = 2;
    etat.nbRelanceMI = 0;
    // A normal end, a user stop and a stop on closing send nothing.
    for (int arret : {ARRET_AUCUN, ARRET_UTILISATEUR, ARRET_FERMETURE}) {
        etat.Arret = arret;
        SignalerRecherche(etat);
    }
    EXPECT_TRUE(m_serveur.Requetes().empty());
    etat.Arret = ARRET_ERREUR_INTERNE;
    SignalerRecherche(etat);
    // An internal error sends a single request that carries the counters in this order, including
    // a counter that is zero.
    EXPECT_EQ(
        m_serveur.Requetes(),
        std::vector<std::string>{"/COLLECTE/collecte.php?raison=bug&version=125&nbfichier=1200"
                                 "&nbdouble=34&avancement=3&nbRelanceA=1&nbRelanceR=2"
                                 "&nbRelanceMI=0"});
}

TEST_F(EnvoiTest, SignalementDImportationAvantLaFinDeLaLecture) {
    EtatRecherche etat;
    etat.Arret = ARRET_ERREUR_INTERNE;
    // With an internal error, only steps 0 and 1 are reported; steps 2 and 3 send nothing.
    for (int etape : {0, 1, 2, 3}) {
        etat.Etape = etape;
        SignalerImportation(etat);
    }
    // A user stop at step 1 is not reported either.
    etat.Arret = ARRET_UTILISATEUR;
    etat.Etape = 1;
    SignalerImportation(etat);
    EXPECT_EQ(m_serveur.Requetes(),
              (std::vector<std::string>{
                  "/COLLECTE/collecte.php?raison=bugImportation&version=125&avancement=0",
                  "/COLLECTE/collecte.php?raison=bugImportation&version=125&avancement=1"}));
}

// With nothing answering at port 1, the test passes as long as neither report throws.
TEST_F(EnvoiTest, SignalementSansServeurSilencieux) {
    m_reglages.ServeurWeb = "http://127.0.0.1:1";
    EtatRecherche etat;
    etat.Arret = ARRET_ERREUR_INTERNE;
    SignalerRecherche(etat);
    SignalerImportation(etat);
}

} // namespace
