// Workers that end early at chosen points: relaunches, internal
// interruptions and what the end handlers decide.
#include "common/Messages.h"
#include "engine/RechercheSansFenetre.h"
#include "engine/tests/ReferenceRecherche.h"
#include "engine/tests/SortieEnregistree.h"
#include "tests/support/DossierTemporaire.h"

#include <atomic>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Three groups and unique files spread over two folders.
void EcrireCorpus(const DossierTemporaire& dossier, int parDossier = 8) {
    // Each pass writes one file in a and one in b. Sizes cycle through 4000, 4001 and 4002, and
    // seeds repeat every four files in a and every five in b, so some same-size files match in
    // content and others do not. With i = 0, a/0 and b/0 are both 4000 bytes from seed 0; a/4 and
    // b/4 share size 4001 but use seeds 0 and 4.
    for (int i = 0; i < parDossier; ++i) {
        dossier.EcrireMotif("a/" + std::to_string(i), 4000 + i % 3, i % 4);
        dossier.EcrireMotif("b/" + std::to_string(i), 4000 + i % 3, i % 5);
    }
}

// Ends the run of `cible` after a unit of work done while the stage is
// between the two given, as long as `fois` failures remain (-1: always).
struct Panne {
    Travailleur Cible;
    int EtapeMin;
    int EtapeMax;
    int Fois;

    // The returned hook says whether the calling worker's current run should end. It reads the
    // stage from `etat` by reference, so `etat` must outlive it. Copies of the hook share one
    // counter through the shared_ptr.
    std::function<bool(Travailleur)> Fonction(const EtatRecherche& etat) const {
        auto restantes = std::make_shared<std::atomic<int>>(Fois);
        // A copy of the failure, so the hook does not depend on this object staying alive.
        const Panne panne = *this;
        return [&etat, panne, restantes](Travailleur travailleur) {
            const int etape = etat.Etape.load();
            // Other workers, and stages outside the inclusive range, never fail and do not use up
            // the count.
            if (travailleur != panne.Cible || etape < panne.EtapeMin || etape > panne.EtapeMax) {
                return false;
            }
            // fetch_sub returns the value before decrementing. With Fois = 3 the first three
            // matching calls see 3, 2 and 1 and fail; later calls see 0 or less and go on. A
            // negative Fois fails every matching call without reading the counter.
            return panne.Fois < 0 || restantes->fetch_sub(1) > 0;
        };
    }
};

// What one search leaves: the engine's result, the end record, the report without times, and every
// bug report sent.
struct Issue {
    ResultatReference Resultat;
    FinDeRecherche Fin;
    std::vector<std::string> Rapport;
    std::vector<RapportBug> Rapports;
};

Issue ChercherAvecPanne(const DossierTemporaire& dossier, bool modeDoublons, const Panne* panne,
                        EtatRecherche& etat) {
    // The same preparation serves the reference run and the failing run, so their outputs can be
    // compared.
    PreparerContenu(etat, {dossier.Dossier("a"), dossier.Dossier("b")});
    etat.ModeDoublons = modeDoublons;
    SortieEnregistree sortie;
    RechercheSansFenetre recherche(etat, sortie, &sortie);
    Issue issue;
    // Collects bug reports instead of sending them. The handler captures `issue` by reference and
    // is set before Executer runs.
    recherche.Cycle().EnvoyerRapportBug = [&](const RapportBug& rapport) {
        issue.Rapports.push_back(rapport);
    };
    // Without a failure the run is the reference search.
    if (panne != nullptr) {
        recherche.Cycle().FinPrematuree = panne->Fonction(etat);
    }
    issue.Fin = recherche.Executer();
    // Read after Executer returns, from the same state and output the search filled.
    issue.Resultat = ResultatMoteur(etat, sortie);
    issue.Rapport = sortie.RapportSansHeure();
    return issue;
}

struct CasRelance {
    const char* Nom;
    Panne Defaillance;
    bool ModeDoublons;
};

// Lets gtest print each case by its name.
std::ostream& operator<<(std::ostream& sortie, const CasRelance& cas) {
    return sortie << cas.Nom;
}

class RelanceTest : public ::testing::TestWithParam<CasRelance> {};

// A worker that ends early and is relaunched carries on: the result is that
// of a search without failure.
TEST_P(RelanceTest, LeRelanceFinitLeTravail) {
    const CasRelance& cas = GetParam();
    DossierTemporaire dossier;
    EcrireCorpus(dossier);
    EtatRecherche attenduEtat;
    // Reference search in its own state, with no failure, to compare the failing run against.
    const Issue attendu = ChercherAvecPanne(dossier, cas.ModeDoublons, nullptr, attenduEtat);
    EtatRecherche etat;
    const Issue obtenu = ChercherAvecPanne(dossier, cas.ModeDoublons, &cas.Defaillance, etat);
    EXPECT_EQ(obtenu.Resultat.Lignes, attendu.Resultat.Lignes);
    EXPECT_EQ(obtenu.Resultat.Groupes, attendu.Resultat.Groupes);
    EXPECT_EQ(obtenu.Resultat.Marques, attendu.Resultat.Marques);
    EXPECT_EQ(obtenu.Resultat.NbUniques, attendu.Resultat.NbUniques);
    EXPECT_EQ(obtenu.Resultat.NbDupliques, attendu.Resultat.NbDupliques);
    EXPECT_EQ(obtenu.Rapport, attendu.Rapport);
    // The failing run still reaches stage 5 with no stop recorded.
    EXPECT_EQ(etat.Etape.load(), 5);
    EXPECT_EQ(etat.Arret.load(), ARRET_AUCUN);
    // Reads the relaunch counter of the worker the failure targets.
    const int relances = cas.Defaillance.Cible == Travailleur::Recherche ? etat.nbRelanceR.load()
                         : cas.Defaillance.Cible == Travailleur::Analyse ? etat.nbRelanceA.load()
                                                                         : etat.nbRelanceMI.load();
    // The refresher may see the listing begin before its last failure.
    if (cas.Defaillance.Cible == Travailleur::MAJInterface) {
        EXPECT_LE(relances, cas.Defaillance.Fois);
    } else {
        EXPECT_EQ(relances, cas.Defaillance.Fois);
    }
}

// Each failure names the worker, an inclusive stage range and how many times it fails. For
// instance, "verification" ends the Recherche worker's run three times while the stage is 2 or 3,
// in duplicate mode, and expects exactly three relaunches.
INSTANTIATE_TEST_SUITE_P(
    Cas, RelanceTest,
    ::testing::Values(CasRelance{"verification", {Travailleur::Recherche, 2, 3, 3}, true},
                      CasRelance{"verification_uniques", {Travailleur::Recherche, 2, 3, 2}, false},
                      CasRelance{"listage_uniques", {Travailleur::Recherche, 4, 4, 5}, false},
                      CasRelance{"appariement", {Travailleur::Analyse, 0, 5, 4}, true},
                      CasRelance{"rafraichissement", {Travailleur::MAJInterface, 0, 5, 3}, true}));

TEST(CycleRechercheTest, PanneDuBalayageInterrompLaRecherche) {
    DossierTemporaire dossier;
    EcrireCorpus(dossier);
    EtatRecherche etat;
    // One failure while the stage is 1: the expected outcome is no relaunch at all, only an
    // internal error.
    const Panne panne{Travailleur::Recherche, 1, 1, 1};
    const Issue issue = ChercherAvecPanne(dossier, true, &panne, etat);
    EXPECT_EQ(etat.Arret.load(), ARRET_ERREUR_INTERNE);
    EXPECT_EQ(etat.NbErreurs.load(), 1);
    EXPECT_EQ(etat.nbRelanceR.load(), 0);
    ASSERT_EQ(issue.Fin.LignesRapport.size(), 2u);
    const std::vector<std::string> fin(issue.Rapport.end() - 2, issue.Rapport.end());
    // The interruption line ends with worker number 1 followed by stage 1, and the report closes
    // with Message(13) then "1".
    EXPECT_EQ(fin, (std::vector<std::string>{Message(12) + Message(11) + "11", Message(13) + "1"}));
    ASSERT_EQ(issue.Rapports.size(), 1u);
    // The single bug report records avancement 1, the stage the failure was set for.
    EXPECT_EQ(issue.Rapports[0].avancement, 1);
    EXPECT_TRUE(issue.Fin.ReprendreGroupes);
}

struct CasLimite {
    const char* Nom;
    Travailleur Cible;
    int EtapeMin;
    int EtapeMax;
    // The worker's number; the stage follows it.
    const char* Numero;
    // Relaunches expected before the worker's failure turns into an internal error.
    int Relances;
    // A run that fails moves on by at most one file paired or one pair
    // recorded: enough files for every relaunch.
    int ParDossier;
};

std::ostream& operator<<(std::ostream& sortie, const CasLimite& cas) {
    return sortie << cas.Nom;
}

class LimiteRelancesTest : public ::testing::TestWithParam<CasLimite> {};

TEST_P(LimiteRelancesTest, AuDelaDesRelancesErreurInterne) {
    const CasLimite& cas = GetParam();
    DossierTemporaire dossier;
    EcrireCorpus(dossier, cas.ParDossier);
    EtatRecherche etat;
    // Fois = -1 makes every matching unit of work fail, so the relaunches run out.
    const Panne panne{cas.Cible, cas.EtapeMin, cas.EtapeMax, -1};
    const Issue issue = ChercherAvecPanne(dossier, true, &panne, etat);
    EXPECT_EQ(etat.Arret.load(), ARRET_ERREUR_INTERNE);
    EXPECT_EQ(etat.NbErreurs.load(), 1);
    const int relances =
        cas.Cible == Travailleur::Recherche ? etat.nbRelanceR.load() : etat.nbRelanceA.load();
    EXPECT_EQ(relances, cas.Relances);
    // An interruption line is this prefix plus one character, the stage digit. Exactly one such
    // line therefore means a single internal error, whatever stage it struck.
    const std::string debut = Message(12) + Message(11) + cas.Numero;
    const auto interruptions =
        std::count_if(issue.Rapport.begin(), issue.Rapport.end(), [&](const std::string& ligne) {
            return ligne.starts_with(debut) && ligne.size() == debut.size() + 1;
        });
    EXPECT_EQ(interruptions, 1);
    EXPECT_EQ(issue.Rapport.back(), Message(13) + "1");
    ASSERT_EQ(issue.Rapports.size(), 1u);
    // The bug report carries both relaunch counters as the state holds them at the end.
    EXPECT_EQ(issue.Rapports[0].nbRelanceR, etat.nbRelanceR.load());
    EXPECT_EQ(issue.Rapports[0].nbRelanceA, etat.nbRelanceA.load());
}

// Both cases expect 100 relaunches. The 100 and 60 files per folder give 200 and 120 files, more
// than the 101 runs, each of which moves on by at most one step.
INSTANTIATE_TEST_SUITE_P(
    Cas, LimiteRelancesTest,
    ::testing::Values(CasLimite{"verification", Travailleur::Recherche, 2, 3, "1", 100, 100},
                      CasLimite{"appariement", Travailleur::Analyse, 0, 5, "2", 100, 60}));

// The listing of unique files fails after each row: past 100 relaunches
// the search ends on the internal error of the scanning and verifying
// worker at stage 4, and keeps the rows listed so far, one per run.
TEST(CycleRechercheTest, ListageDesUniquesAuDelaDesRelancesGardeSesLignes) {
    DossierTemporaire dossier;
    // 120 files of 100 bytes from distinct seeds: one size class whose members all differ, so in
    // unique mode each one is listed.
    for (int i = 0; i < 120; ++i) {
        dossier.EcrireMotif("a/" + std::to_string(i), 100, 1000 + i);
    }
    dossier.Dossier("b");
    EtatRecherche etat;
    const Panne panne{Travailleur::Recherche, 4, 4, -1};
    // Unique mode, with the Recherche worker failing after every unit while the stage is 4.
    const Issue issue = ChercherAvecPanne(dossier, false, &panne, etat);
    EXPECT_EQ(etat.Arret.load(), ARRET_ERREUR_INTERNE);
    EXPECT_EQ(etat.nbRelanceR.load(), 100);
    // 101 rows: the first run and each of the 100 relaunches list one row before failing.
    EXPECT_EQ(issue.Resultat.Lignes.size(), 101u);
    EXPECT_TRUE(issue.Fin.AvecResultats);
    // The last three lines are the interruption of worker 1 at stage 4, Message(435), and
    // Message(13) followed by "1".
    const std::vector<std::string> fin(issue.Rapport.end() - 3, issue.Rapport.end());
    EXPECT_EQ(fin, (std::vector<std::string>{Message(12) + Message(11) + "14", Message(435),
                                             Message(13) + "1"}));
}

TEST(CycleRechercheTest, RafraichissementRelanceAuPlus50Fois) {
    DossierTemporaire dossier;
    EcrireCorpus(dossier);
    EtatRecherche etat;
    const Panne panne{Travailleur::MAJInterface, 0, 5, -1};
    const Issue issue = ChercherAvecPanne(dossier, true, &panne, etat);
    // Failures of the refresher are relaunched at most 50 times, never stop the search and raise
    // no bug report; the report ends with Message(15).
    EXPECT_LE(etat.nbRelanceMI.load(), 50);
    EXPECT_EQ(etat.Arret.load(), ARRET_AUCUN);
    EXPECT_EQ(issue.Rapport.back(), Message(15));
    EXPECT_TRUE(issue.Rapports.empty());
}

TEST(CycleRechercheTest, FermetureNeFaitPlusRien) {
    DossierTemporaire dossier;
    EcrireCorpus(dossier);
    EtatRecherche etat;
    PreparerContenu(etat, {dossier.Racine() + "*"});
    SortieEnregistree sortie;
    {
        CycleRecherche cycle(etat, sortie, sortie);
        // Cleared before starting so the workers begin as in a live search.
        etat.Arret = ARRET_AUCUN;
        cycle.Demarrer();
        // After Fermer the cycle ignores the search's end, has no analysis end and no running
        // worker.
        cycle.Fermer();
        EXPECT_TRUE(cycle.FinRecherche().Ignoree);
        EXPECT_TRUE(cycle.FinAnalyse().empty());
        EXPECT_EQ(cycle.TravailleursEnCours(), 0);
    }
    // Closing leaves ARRET_FERMETURE as the stop reason.
    EXPECT_EQ(etat.Arret.load(), ARRET_FERMETURE);
}

} // namespace
