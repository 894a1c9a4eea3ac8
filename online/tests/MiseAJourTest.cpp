/*
 * Runs VerifierMiseAJour and CorpsTWeb against a main and a fallback test server, a test signing
 * key, a recording dialogue and a temporary program folder. An answer starts with the marker, then
 * fields separated by "-|-": label, version number, text and a file list. In the list, names and
 * URLs alternate, separated by "-!-". The tests check which server is asked, what is shown or
 * asked, the final cycle state and which files remain.
 */
#include "online/MiseAJour.h"

#include "common/Messages.h"
#include "online/tests/CleEssai.h"
#include "online/tests/DialogueEnregistre.h"
#include "online/tests/ServeurHttpEssai.h"
#include "tests/support/DossierTemporaire.h"
#include "tests/support/Fichiers.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

const std::string kMarqueur = "<<<<>MAJ<>>>>";
const std::string kMaj = "/MAJ/MAJ.php";

class MiseAJourTest : public ::testing::Test {
  protected:
    // m_contexte is declared after the cycle and the dialogue it points to, so both exist before
    // its pointers are set.
    MiseAJourTest() {
        m_contexte.Reglages.ServeurMiseAJour = m_principal.Adresse();
        m_contexte.Reglages.ServeurSecours = m_secours.Adresse();
        m_contexte.Reglages.ClePublique = m_cle.PubliqueHex();
        m_contexte.Reglages.DelaisRequete = {2000, 2000};
        m_contexte.Reglages.DelaisTelechargement = {2000, 2000};
        m_contexte.Identite = {125, "poste", "Français"};
        m_contexte.VersionTexte = "1.2.5";
        m_contexte.DossierProgramme = m_dossier.Chemin() + "/";
        m_contexte.Cycle = &m_cycle;
        m_contexte.Dialogue = &m_dialogue;
    }

    // An answer offering `version` with the label, the text and the list.
    static std::string Offre(const std::string& libelle, const std::string& version,
                             const std::string& liste) {
        // For example, Offre("1.2.6", "126", "a-!-b") gives the marker followed by
        // "-|-1.2.6-|-126-|-Nouveautés-|-a-!-b".
        return kMarqueur + "-|-" + libelle + "-|-" + version + "-|-Nouveautés-|-" + liste;
    }
    std::string Url(const std::string& chemin) const { return m_principal.Adresse() + chemin; }
    // The list entries of a signed new executable, served by the main server.
    std::string ExecutableSigne(const std::string& contenu) {
        m_principal.Repondre("/exe", contenu);
        m_principal.Repondre("/sig", m_cle.Signer(contenu));
        // The list holds two name-URL pairs: the executable and then its signature.
        return "Pairfind.new-!-" + Url("/exe") + "-!-Pairfind.new.sig-!-" + Url("/sig");
    }
    void Verifier(int mode) {
        m_cycle.ModeVerification = mode;
        VerifierMiseAJour(m_contexte);
    }
    [[nodiscard]] std::vector<std::string> Fichiers() const {
        std::vector<std::string> noms;
        for (const auto& entree : fs::directory_iterator(m_dossier.Chemin())) {
            noms.push_back(entree.path().filename().string());
        }
        // The directory order is unspecified, so the names are sorted to make comparisons stable.
        std::sort(noms.begin(), noms.end());
        return noms;
    }

    DossierTemporaire m_dossier;
    ServeurHttpEssai m_principal;
    ServeurHttpEssai m_secours;
    CleEssai m_cle;
    CycleMiseAJour m_cycle;
    DialogueEnregistre m_dialogue;
    ContexteMiseAJour m_contexte;
};

TEST_F(MiseAJourTest, AJourSansMessageAuDemarrage) {
    // The version number 125 equals the identity's, so at startup the cycle becomes AJour without
    // any message.
    m_principal.Repondre(kMaj, kMarqueur + "-|-1.2.5-|-125-|-t-|-rien");
    Verifier(CycleMiseAJour::ModeDemarrage);
    EXPECT_EQ(m_cycle.Etat(), CycleMiseAJour::AJour);
    EXPECT_TRUE(m_dialogue.Messages.empty());
    // The main server is asked with the version, computer name and UTF-8 language parameters, and
    // the fallback is never asked.
    EXPECT_EQ(
        m_principal.Requetes(),
        std::vector<std::string>{"/MAJ/MAJ.php?version=125&ComputerName=poste&lang=Fran%C3%A7ais"});
    EXPECT_TRUE(m_secours.Requetes().empty());
}

TEST_F(MiseAJourTest, AJourAnnonceAUneDemande) {
    // In manual mode "125", "abc" and "-3" all count as up to date, and Message(404) is shown
    // once. Each round uses a fresh cycle.
    for (const char* version : {"125", "abc", "-3"}) {
        CycleMiseAJour cycle;
        m_contexte.Cycle = &cycle;
        m_dialogue.Messages.clear();
        m_principal.Repondre(kMaj, Offre("x", version, "a-!-b"));
        cycle.ModeVerification = CycleMiseAJour::ModeManuel;
        VerifierMiseAJour(m_contexte);
        EXPECT_EQ(cycle.Etat(), CycleMiseAJour::AJour) << version;
        EXPECT_EQ(m_dialogue.Messages, std::vector<std::string>{Message(404)}) << version;
    }
}

TEST_F(MiseAJourTest, ReponseInvalideDemandeAuSecours) {
    m_principal.Repondre(kMaj, "<html>garbage</html>");
    m_secours.Repondre(kMaj, kMarqueur + "-|-1.2.5-|-125-|-t-|-rien");
    Verifier(CycleMiseAJour::ModeManuel);
    // An answer without the marker makes the fallback get asked, with only the version parameter.
    // Its answer is then used.
    EXPECT_EQ(m_secours.Requetes(), std::vector<std::string>{"/MAJ/MAJ.php?version=125"});
    EXPECT_EQ(m_cycle.Etat(), CycleMiseAJour::AJour);
    EXPECT_EQ(m_dialogue.Messages, std::vector<std::string>{Message(404)});
}

TEST_F(MiseAJourTest, QuatreChampsSansSecoursEtInutilisable) {
    // Exactly four fields with no list: the fallback is not asked, the answer cannot be used, and
    // the cycle stays Inconnue.
    m_principal.Repondre(kMaj, kMarqueur + "-|-1.2.6-|-126-|-t");
    Verifier(CycleMiseAJour::ModeManuel);
    EXPECT_TRUE(m_secours.Requetes().empty());
    EXPECT_EQ(m_dialogue.Messages, std::vector<std::string>{Message(405)});
    EXPECT_EQ(m_cycle.Etat(), CycleMiseAJour::Inconnue);
}

TEST_F(MiseAJourTest, AucunServeurLe405PourUneDemandeSeulement) {
    // Both servers fail: an HTTP error, and one that never answers in time.
    m_principal.Repondre(kMaj, ServeurHttpEssai::Reponse{500, "", false, {}});
    m_secours.Repondre(kMaj, ServeurHttpEssai::Reponse{200, "", true, {}});
    m_contexte.Reglages.DelaisRequete = {1000, 1000};
    // At startup a total failure shows nothing; the same failure in manual mode shows
    // Message(405). The fallback is asked in both passes.
    Verifier(CycleMiseAJour::ModeDemarrage);
    EXPECT_TRUE(m_dialogue.Messages.empty());
    Verifier(CycleMiseAJour::ModeManuel);
    EXPECT_EQ(m_dialogue.Messages, std::vector<std::string>{Message(405)});
    EXPECT_EQ(m_secours.Requetes().size(), 2u);
    EXPECT_EQ(m_cycle.Etat(), CycleMiseAJour::Inconnue);
}

TEST_F(MiseAJourTest, ReponseDuPremierGardeeQuandLeSecoursEchoue) {
    // Fewer than 4 fields: the fallback is asked; it fails, so the first
    // answer stays, and it is not usable.
    m_principal.Repondre(kMaj, kMarqueur + "-|-x");
    Verifier(CycleMiseAJour::ModeManuel);
    EXPECT_EQ(m_secours.Requetes().size(), 1u);
    EXPECT_EQ(m_dialogue.Messages, std::vector<std::string>{Message(405)});
}

TEST_F(MiseAJourTest, OffreDeclineeNeChangeRien) {
    // The first question gets no, so no download happens.
    m_principal.Repondre(kMaj, Offre("1.2.6", "126", ExecutableSigne("nouveau")));
    m_dialogue.Reponses = {false};
    Verifier(CycleMiseAJour::ModeDemarrage);
    ASSERT_EQ(m_dialogue.Questions.size(), 1u);
    // The question has Message(400) as its title and QuestionMiseAJour on the parsed offer as its
    // text. Building it from an empty list gives the same text, so the file list plays no part in
    // the question.
    EXPECT_EQ(m_dialogue.Questions[0],
              Message(400) + "|" +
                  QuestionMiseAJour(DecouperReponseMiseAJour(Offre("1.2.6", "126", "")), "1.2.5"));
    // The label field is shown as the available version, followed by the text field.
    EXPECT_NE(m_dialogue.Questions[0].find("\nVersion disponible : 1.2.6\nNouveautés\n"),
              std::string::npos);
    EXPECT_EQ(m_cycle.Etat(), CycleMiseAJour::Inconnue);
    EXPECT_FALSE(m_cycle.MiseAJourObligatoire);
    EXPECT_TRUE(Fichiers().empty());
}

TEST_F(MiseAJourTest, OffreAccepteeTelechargeePuisRelance) {
    m_principal.Repondre("/eng", "4=nouvelle\n");
    m_principal.Repondre(
        kMaj,
        Offre("1.2.6", "126", ExecutableSigne("nouveau") + "-!-Pairfind.new.eng-!-" + Url("/eng")));
    // Both yes answers are given: the first accepts the offer, the second accepts the restart.
    m_dialogue.Reponses = {true, true};
    Verifier(CycleMiseAJour::ModeDemarrage);
    ASSERT_EQ(m_dialogue.Questions.size(), 2u);
    EXPECT_EQ(m_dialogue.Questions[1], Message(407) + "|" + Message(407) + ".\n\n" + Message(408));
    EXPECT_EQ(m_cycle.Etat(), CycleMiseAJour::Relancer);
    // Accepting the restart asks the window to close once.
    EXPECT_EQ(m_dialogue.Fermetures, 1);
    // All three files stay under their downloaded names; nothing is installed in this pass.
    EXPECT_EQ(Fichiers(),
              (std::vector<std::string>{"Pairfind.new", "Pairfind.new.eng", "Pairfind.new.sig"}));
    EXPECT_EQ(ContenuFichier(m_dossier.Chemin("Pairfind.new")), "nouveau");
}

TEST_F(MiseAJourTest, RelanceRefuseeGardeLaMiseAJour) {
    m_principal.Repondre(kMaj, Offre("1.2.6", "126", ExecutableSigne("nouveau")));
    // Yes to the download and no to the restart: the update stays Telechargee and no close is
    // requested.
    m_dialogue.Reponses = {true, false};
    Verifier(CycleMiseAJour::ModeDemarrage);
    EXPECT_EQ(m_cycle.Etat(), CycleMiseAJour::Telechargee);
    EXPECT_EQ(m_dialogue.Fermetures, 0);
}

TEST_F(MiseAJourTest, ObligatoireSansQuestion) {
    // With "obligatoire" as the label, the offer is mandatory. The download starts without a
    // question and the executable is kept.
    m_principal.Repondre(kMaj, Offre("obligatoire", "126", ExecutableSigne("nouveau")));
    Verifier(CycleMiseAJour::ModeDemarrage);
    EXPECT_TRUE(m_dialogue.Questions.empty());
    EXPECT_TRUE(m_cycle.MiseAJourObligatoire);
    EXPECT_EQ(m_cycle.Etat(), CycleMiseAJour::Telechargee);
    EXPECT_TRUE(fs::exists(m_dossier.Chemin("Pairfind.new")));
}

TEST_F(MiseAJourTest, TroisElementsSeuleLaPremierePaire) {
    m_principal.Repondre("/a", "A");
    // The list has an odd count of three entries. Only the complete pair a.txt is fetched, and the
    // trailing b.txt, which has no URL, is ignored.
    m_principal.Repondre(kMaj, Offre("obligatoire", "126", "a.txt-!-" + Url("/a") + "-!-b.txt"));
    Verifier(CycleMiseAJour::ModeDemarrage);
    EXPECT_EQ(Fichiers(), std::vector<std::string>{"a.txt"});
    EXPECT_EQ(m_cycle.Etat(), CycleMiseAJour::Telechargee);
}

TEST_F(MiseAJourTest, NomsRefusesRienHorsDuDossier) {
    const std::string dehors = m_dossier.Chemin("dehors");
    fs::create_directories(dehors + "/programme");
    // The program folder is set one level down, so a name that climbs by one would land in
    // "dehors" and be seen there.
    m_contexte.DossierProgramme = dehors + "/programme/";
    m_principal.Repondre("/a", "A");
    const std::vector<std::string> noms = {
        "..\\x.dll", "../x",     dehors + "/x", "..", ".", "", std::string("x\0y", 3),
        "sous/x",    "Pairfind", "Option.ini"};
    for (const std::string& nom : noms) {
        CycleMiseAJour cycle;
        m_contexte.Cycle = &cycle;
        m_dialogue.Messages.clear();
        // A first file arrives, then the refused name: nothing is kept.
        m_principal.Repondre(kMaj,
                             Offre("obligatoire", "126",
                                   "bon.txt-!-" + Url("/a") + "-!-" + nom + "-!-" + Url("/a")));
        cycle.ModeVerification = CycleMiseAJour::ModeDemarrage;
        VerifierMiseAJour(m_contexte);
        // Each refusal shows Message(409) and sets the cycle back to Inconnue. It also removes
        // bon.txt, which was fetched first, and leaves nothing outside the program folder.
        EXPECT_EQ(m_dialogue.Messages, std::vector<std::string>{Message(409)}) << nom;
        EXPECT_EQ(cycle.Etat(), CycleMiseAJour::Inconnue) << nom;
        EXPECT_EQ(Fichiers(), std::vector<std::string>{"dehors"}) << nom;
        EXPECT_TRUE(fs::is_empty(dehors + "/programme")) << nom;
    }
}

TEST_F(MiseAJourTest, EchecDeTelechargementRienNeReste) {
    m_principal.Repondre("/a", "A");
    // The second URL has no answer registered, so its download fails.
    m_principal.Repondre(
        kMaj, Offre("1.2.6", "126", "a.txt-!-" + Url("/a") + "-!-b.txt-!-" + Url("/absent")));
    Verifier(CycleMiseAJour::ModeDemarrage);
    EXPECT_EQ(m_dialogue.Messages, std::vector<std::string>{Message(409)});
    EXPECT_EQ(m_cycle.Etat(), CycleMiseAJour::Inconnue);
    // The failure also removes a.txt, which had already been downloaded.
    EXPECT_TRUE(Fichiers().empty());
}

TEST_F(MiseAJourTest, TelechargementTropLongEchoue) {
    m_principal.Repondre("/lent", ServeurHttpEssai::Reponse{200, "", true, {}});
    m_principal.Repondre(kMaj, Offre("obligatoire", "126", "a.txt-!-" + Url("/lent")));
    // The server never answers, and with one-second download limits the download fails with
    // Message(409).
    m_contexte.Reglages.DelaisTelechargement = {1000, 1000};
    Verifier(CycleMiseAJour::ModeDemarrage);
    EXPECT_EQ(m_dialogue.Messages, std::vector<std::string>{Message(409)});
    EXPECT_EQ(m_cycle.Etat(), CycleMiseAJour::Inconnue);
}

TEST_F(MiseAJourTest, ExecutableSansSignatureValideSupprime) {
    CleEssai autre;
    m_principal.Repondre("/exe", "nouveau");
    m_principal.Repondre("/fausse", autre.Signer("nouveau"));
    m_principal.Repondre("/autre", m_cle.Signer("autre contenu"));
    m_principal.Repondre("/eng", "4=nouvelle\n");
    const std::string exe =
        "Pairfind.new-!-" + Url("/exe") + "-!-Pairfind.new.eng-!-" + Url("/eng");
    // Four bad lists are tried: no signature, a signature by another key, a signature of other
    // content, and the .eng file served as the signature. Every file is removed each time, .eng
    // included.
    for (const std::string& liste : {exe, exe + "-!-Pairfind.new.sig-!-" + Url("/fausse"),
                                     exe + "-!-Pairfind.new.sig-!-" + Url("/autre"),
                                     exe + "-!-Pairfind.new.sig-!-" + Url("/eng")}) {
        CycleMiseAJour cycle;
        m_contexte.Cycle = &cycle;
        m_dialogue.Messages.clear();
        m_principal.Repondre(kMaj, Offre("obligatoire", "126", liste));
        cycle.ModeVerification = CycleMiseAJour::ModeDemarrage;
        VerifierMiseAJour(m_contexte);
        EXPECT_EQ(m_dialogue.Messages, std::vector<std::string>{Message(409)}) << liste;
        EXPECT_EQ(cycle.Etat(), CycleMiseAJour::Inconnue) << liste;
        EXPECT_TRUE(Fichiers().empty()) << liste;
    }
}

TEST_F(MiseAJourTest, CleAbsenteRienNEstGarde) {
    // With no public key, even a correctly signed executable is not kept. This test checks no
    // message.
    m_contexte.Reglages.ClePublique.clear();
    m_principal.Repondre(kMaj, Offre("obligatoire", "126", ExecutableSigne("nouveau")));
    Verifier(CycleMiseAJour::ModeDemarrage);
    EXPECT_EQ(m_cycle.Etat(), CycleMiseAJour::Inconnue);
    EXPECT_TRUE(Fichiers().empty());
}

TEST_F(MiseAJourTest, FermeturePendantLeTelechargementPuisSucces) {
    m_principal.Repondre(
        "/exe", ServeurHttpEssai::Reponse{200, "nouveau", false,
                                          [this] { EXPECT_TRUE(m_cycle.FermetureRefusee()); }});
    m_principal.Repondre("/sig", m_cle.Signer("nouveau"));
    m_principal.Repondre(
        kMaj, Offre("1.2.6", "126",
                    "Pairfind.new-!-" + Url("/exe") + "-!-Pairfind.new.sig-!-" + Url("/sig")));
    Verifier(CycleMiseAJour::ModeDemarrage);
    // No second question: the window closes again, which installs.
    EXPECT_EQ(m_dialogue.Questions.size(), 1u);
    EXPECT_EQ(m_cycle.Etat(), CycleMiseAJour::Telechargee);
    // The refused close is the only one recorded, and no restart is due, so the update is just
    // installed.
    EXPECT_EQ(m_dialogue.Fermetures, 1);
    EXPECT_FALSE(m_cycle.RelanceDue());
}

TEST_F(MiseAJourTest, FermeturePendantLeTelechargementPuisEchec) {
    // The same refused close, but the executable answers 404.
    m_principal.Repondre(
        "/exe", ServeurHttpEssai::Reponse{404, "", false,
                                          [this] { EXPECT_TRUE(m_cycle.FermetureRefusee()); }});
    m_principal.Repondre(kMaj, Offre("1.2.6", "126", "Pairfind.new-!-" + Url("/exe")));
    Verifier(CycleMiseAJour::ModeDemarrage);
    EXPECT_EQ(m_dialogue.Messages, std::vector<std::string>{Message(409)});
    EXPECT_EQ(m_cycle.Etat(), CycleMiseAJour::Inconnue);
    EXPECT_EQ(m_dialogue.Fermetures, 1);
    // The failed download leaves nothing to install after the close.
    EXPECT_FALSE(m_cycle.InstallationDue());
}

TEST_F(MiseAJourTest, CibleImpossibleTermineSansMessage) {
    // A folder in the way of the target: it cannot be removed nor created.
    fs::create_directories(m_dossier.Chemin("b.txt/plein"));
    m_principal.Repondre("/a", "A");
    m_principal.Repondre(
        kMaj, Offre("obligatoire", "126", "a.txt-!-" + Url("/a") + "-!-b.txt-!-" + Url("/a")));
    Verifier(CycleMiseAJour::ModeDemarrage);
    // a.txt is removed again, so b.txt is the folder left in the way.
    EXPECT_TRUE(m_dialogue.Messages.empty());
    // Still downloading: the end of the worker settles it.
    EXPECT_EQ(m_cycle.Etat(), CycleMiseAJour::EnTelechargement);
    EXPECT_EQ(Fichiers(), std::vector<std::string>{"b.txt"});
}

TEST_F(MiseAJourTest, LienSousLeNomDeLaCibleRemplaceSansSuivre) {
    const std::string victime = m_dossier.Chemin("victime");
    EcrireFichier(victime, "intact");
    fs::create_directories(m_dossier.Chemin("prog"));
    // A symbolic link stands in the program folder under the target's name and points at a file
    // outside it.
    fs::create_symlink(victime, m_dossier.Chemin("prog/a.txt"));
    m_contexte.DossierProgramme = m_dossier.Chemin("prog") + "/";
    m_principal.Repondre("/a", "A");
    m_principal.Repondre(kMaj, Offre("obligatoire", "126", "a.txt-!-" + Url("/a")));
    Verifier(CycleMiseAJour::ModeDemarrage);
    // The download replaced the link with a regular file holding "A", and the file the link
    // pointed at is unchanged.
    EXPECT_EQ(ContenuFichier(victime), "intact");
    EXPECT_FALSE(fs::is_symlink(m_dossier.Chemin("prog/a.txt")));
    EXPECT_EQ(ContenuFichier(m_dossier.Chemin("prog/a.txt")), "A");
}

TEST_F(MiseAJourTest, DossierEnLectureSeuleAnnonceSansTelecharger) {
    // When the folder cannot be written, the offer is announced with the read-only text appended.
    // No question is asked and nothing is downloaded, even for a mandatory offer.
    m_contexte.DossierModifiable = false;
    m_contexte.MessageLectureSeule = "\nLecture seule.";
    m_principal.Repondre(kMaj, Offre("obligatoire", "126", ExecutableSigne("nouveau")));
    Verifier(CycleMiseAJour::ModeDemarrage);
    ASSERT_EQ(m_dialogue.Messages.size(), 1u);
    EXPECT_NE(
        m_dialogue.Messages[0].find("Version disponible : obligatoire\nNouveautés\nLecture seule."),
        std::string::npos);
    EXPECT_TRUE(m_dialogue.Questions.empty());
    EXPECT_EQ(m_cycle.Etat(), CycleMiseAJour::Inconnue);
    EXPECT_TRUE(Fichiers().empty());
}

TEST_F(MiseAJourTest, PassageDeDemarrageDUnTraitementAutomatique) {
    m_principal.Repondre(kMaj, Offre("x", "125", "rien"));
    // With true in startup mode, CorpsTWeb asks no server and leaves the mode at ModeDemarrage.
    CorpsTWeb(m_contexte, true);
    EXPECT_EQ(m_cycle.ModeVerification, CycleMiseAJour::ModeDemarrage);
    EXPECT_TRUE(m_principal.Requetes().empty());
    // A later manual check does ask.
    m_cycle.ModeVerification = CycleMiseAJour::ModeManuel;
    CorpsTWeb(m_contexte, true);
    EXPECT_EQ(m_principal.Requetes().size(), 1u);
    EXPECT_EQ(m_cycle.ModeVerification, CycleMiseAJour::ModeManuel);
}

TEST_F(MiseAJourTest, PassageDeDemarrageOrdinaire) {
    m_principal.Repondre(kMaj, Offre("x", "125", "rien"));
    // With false, the startup pass asks the server. Version 125 matches, so the cycle ends AJour.
    CorpsTWeb(m_contexte, false);
    EXPECT_EQ(m_cycle.ModeVerification, CycleMiseAJour::ModeDemarrage);
    EXPECT_EQ(m_cycle.Etat(), CycleMiseAJour::AJour);
}

TEST_F(MiseAJourTest, ArretAbandonneSansMessage) {
    m_principal.Repondre(kMaj, ServeurHttpEssai::Reponse{200, "", true, {}});
    m_contexte.Reglages.DelaisRequete = {60000, 60000};
    // The stop test is true from the start: the request to the silent main server is dropped. No
    // message appears, the fallback is never asked, and the 60-second delays are not waited out.
    m_contexte.Arret = [] { return true; };
    Verifier(CycleMiseAJour::ModeManuel);
    EXPECT_TRUE(m_dialogue.Messages.empty());
    EXPECT_TRUE(m_secours.Requetes().empty());
}

} // namespace
