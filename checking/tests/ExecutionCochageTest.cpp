/*
 * Tests the mass-checking rules end to end on small lists. Each case builds groups with given
 * check states, runs PreparerCochage, ExecuterCochage and AppliquerCochage in that order when
 * ReglesCochage::PeutDemarrer allows, and compares the states after. Helpers build ReglesCochage
 * as the dialog would. Further tests check the order of the plan PreparerCochage builds, and that
 * TCochage runs the same rules on its own thread and can be destroyed mid-run.
 */
#include "checking/ExecutionCochage.h"

#include "checking/MotsCochage.h"
#include "checking/PlanCochage.h"
#include "checking/TCochage.h"
#include "results/tests/FixtureListe.h"

#include <future>
#include <gtest/gtest.h>

namespace {

using Onglet = ReglesCochage::Onglet;
using Conserver = ReglesCochage::Conserver;

struct FichierCas {
    std::string Chemin;
    int32_t Date = 0;
};

// A group's files, and its check states before and after as "x" (checked)
// and "." (unchecked), one character per row in the group's order.
struct GroupeCas {
    std::vector<FichierCas> Fichiers;
    std::string Avant;
    std::string Apres;
};

// With Doublons false every file goes into a uniques list with no group of its own.
struct CasCochage {
    const char* Nom;
    bool Doublons = true;
    std::vector<GroupeCas> Groupes;
    ReglesCochage Regles;
};

void PrintTo(const CasCochage& cas, std::ostream* sortie) {
    *sortie << cas.Nom;
}

// Defaults of the dialog: "Copie;" and "Original;" lists, keep the oldest.
ReglesCochage Globale(bool tout, const char* cocher, const char* decocher, bool garder = true) {
    // A null word text leaves that word check off with no words. Any string, even ";;", turns it
    // on with the words DecouperMots finds.
    ReglesCochage regles;
    regles.ToutCocher = tout;
    regles.CocherParMots = cocher != nullptr;
    regles.MotsCocher = DecouperMots(cocher ? cocher : "");
    regles.DecocherParMots = decocher != nullptr;
    regles.MotsDecocher = DecouperMots(decocher ? decocher : "");
    regles.GarderUnFichier = garder;
    // Every rule set built here uses "Copie;" as its priority words unless Priorite replaces them.
    regles.TextePriorite = "Copie;";
    return regles;
}

ReglesCochage Garder(Conserver conserver) {
    // Garder starts from "tout cocher" with the keep-one-file step on, so only the choice of
    // oldest or newest differs between its cases.
    ReglesCochage regles = Globale(true, nullptr, nullptr);
    regles.Garder = conserver;
    return regles;
}

ReglesCochage Priorite(const char* mots) {
    ReglesCochage regles = Globale(true, nullptr, nullptr);
    // Priorite also starts from "tout cocher"; the priority words then pick the file that stays
    // unchecked.
    regles.ParPriorite = true;
    regles.TextePriorite = mots;
    return regles;
}

ReglesCochage ParDossier(std::initializer_list<std::string> dossiers, bool cocher) {
    // Every global rule stays at its default; only the folder tab, its entries and check or
    // uncheck are set.
    ReglesCochage regles;
    regles.OngletAffiche = Onglet::ParDossier;
    regles.Dossiers = dossiers;
    regles.CocherDossiers = cocher;
    return regles;
}

// Every file gets the folder "/d/" and date 0, so only the names can tell the files apart.
GroupeCas Noms(std::vector<const char*> noms, std::string avant, std::string apres) {
    GroupeCas groupe{{}, std::move(avant), std::move(apres)};
    for (const char* nom : noms)
        groupe.Fichiers.push_back({std::string("/d/") + nom, 0});
    return groupe;
}

// Files are named f0, f1 and so on, with the dates given, so only dates tell them apart.
GroupeCas Dates(std::vector<int32_t> dates, std::string avant, std::string apres) {
    GroupeCas groupe{{}, std::move(avant), std::move(apres)};
    for (size_t i = 0; i < dates.size(); ++i)
        groupe.Fichiers.push_back({"/d/f" + std::to_string(i), dates[i]});
    return groupe;
}

GroupeCas Dossiers(std::vector<const char*> chemins, std::string avant, std::string apres) {
    GroupeCas groupe{{}, std::move(avant), std::move(apres)};
    for (const char* chemin : chemins)
        groupe.Fichiers.push_back({chemin, 0});
    return groupe;
}

// In AncienPremierDesEgaux, ToutCocher checks dates 10, 5 and 5, then one file must stay: the
// first of the two oldest is unchecked, giving "x.x". RecentDernierDesEgaux, with 7, 9 and 9,
// keeps the last 9, giving "xx.". In DeuxMotsVidesDemarrentEtGardentUnFichier, ";;" gives two
// empty words that match nothing but let the run start, so only the keep-one step acts: the fully
// checked group (10, 5) unchecks its older file.
const std::vector<CasCochage> kCas = {
    {"MotsParDefautSensiblesALaCasse",
     false,
     {Noms({"Copie de photo.jpg", "copie de photo.jpg", "COPIE.jpg"}, "...", "x..")},
     Globale(false, "Copie;", nullptr)},
    {"MotAvecEspace",
     false,
     {Noms({"Copie de x", "Copie.jpg"}, "..", "x.")},
     Globale(false, "Copie ;", nullptr)},
    {"DeuxMotsVidesDemarrentEtGardentUnFichier",
     true,
     {Dates({10, 5}, "xx", "x."), Dates({10, 5}, ".x", ".x"), Noms({"Copie"}, ".", ".")},
     Globale(false, ";;", nullptr)},
    {"UnMotDecocherGagneSurTout",
     true,
     {Noms({"a.jpg", "Original b.jpg", "c.jpg"}, "...", "x.x")},
     Globale(true, nullptr, "Original;", false)},
    {"UnMotDecocherGagneSurLesMotsCocher",
     true,
     {Noms({"Copie Original.jpg", "Copie.jpg"}, "x.", ".x")},
     Globale(false, "Copie;", "Original;", false)},
    {"UnMotDecocherSeulNeCocheRien",
     true,
     {Noms({"Original.jpg", "a.jpg", "b.jpg"}, "x.x", "..x")},
     Globale(false, nullptr, "Original;")},
    {"AncienPremierDesEgaux",
     true,
     {Dates({10, 5, 5}, "...", "x.x")},
     Garder(Conserver::PlusAncien)},
    {"RecentDernierDesEgaux",
     true,
     {Dates({7, 9, 9}, "...", "xx.")},
     Garder(Conserver::PlusRecent)},
    {"AncienSurDatesSignees",
     true,
     {Dates({DateDos(2021, 5, 1), DateDos(1999, 12, 31, 23, 59, 58), DateDos(2020, 1, 1)}, "...",
            "x.x")},
     Garder(Conserver::PlusAncien)},
    {"UnGroupeDUnFichierLeGarde", true, {Dates({3}, "x", ".")}, Garder(Conserver::PlusRecent)},
    {"PrioriteSecondeLigneCopie",
     true,
     {Noms({"photo.jpg", "Copie de photo.jpg"}, "..", ".x")},
     Priorite("Copie;")},
    {"PrioriteAucunMot", true, {Noms({"a.jpg", "b.jpg"}, "..", "x.")}, Priorite("Copie;")},
    {"PrioriteToutesCopies",
     true,
     {Noms({"Copie (1).jpg", "Copie.jpg"}, "..", ".x")},
     Priorite("Copie;")},
    {"PrioritePremiereSansMot",
     true,
     {Noms({"a.jpg", "Copie b.jpg", "c.jpg", "d.jpg"}, "xxxx", "xx.x")},
     Priorite("Copie;")},
    {"PrioriteMotsVidesNeCorrespondentPas",
     true,
     {Noms({"a.jpg", "b.jpg"}, "..", "x.")},
     Priorite(";;")},
    {"GroupeDejaPartiellementDecocheSansEtape",
     true,
     {Noms({"Original.jpg", "b.jpg", "c.jpg"}, "xxx", ".xx")},
     Globale(true, nullptr, "Original;")},
    {"SansGarderDesGroupesToutCoches",
     true,
     {Dates({1, 2}, "..", "xx"), Dates({1}, ".", "x")},
     Globale(true, nullptr, nullptr, false)},
    {"UniquesSansEtapeGarder",
     false,
     {Dates({1, 2, 3}, "...", "xxx")},
     Garder(Conserver::PlusAncien)},
    {"DossierAvecSousDossiersDecoche",
     true,
     {Dossiers({"/data/a", "/data/sub/b", "/data2/c", "/database/d", "/x/data/e"}, "xxxxx",
               "..xxx")},
     ParDossier({"/data/*"}, false)},
    {"DossierSeulCoche",
     true,
     {Dossiers({"/data/a", "/Data/b", "/data/sub/c", "/datab"}, "....", "x...")},
     ParDossier({"/data/"}, true)},
    {"PlusieursEntrees",
     true,
     {Dossiers({"/data/sub/a", "/data/b", "/srv/c", "/srv/d/e"}, "....", "xxx.")},
     ParDossier({"/data/sub/*", "/srv/", "/data/*"}, true)},
    {"ParDossierNeGardePasDeFichier",
     true,
     {Dossiers({"/data/a", "/data/b"}, "..", "..")},
     ParDossier({"/data/*"}, false)},
    {"ParDossierRienDeCocheNeFaitRien",
     true,
     {Dossiers({"/data/a", "/data/b"}, "xx", "xx")},
     ParDossier({}, true)},
    {"CaseGarderSeuleNeDemarrePas",
     true,
     {Dates({1, 2}, "xx", "xx")},
     Globale(false, nullptr, nullptr)},
    {"CaseCocherListeVideNeDemarrePas",
     true,
     {Noms({"a", "b"}, "xx", "xx")},
     Globale(false, "  ", nullptr)},
};

class CochageCas : public ::testing::TestWithParam<CasCochage> {};

// As "Appliquer" does it: nothing unless the rules can start, then the run,
// then the states written back.
TEST_P(CochageCas, DonneLesEtatsAttendus) {
    const CasCochage& cas = GetParam();
    FixtureListe f;
    std::vector<std::vector<IdLigne>> lignes;
    for (const GroupeCas& groupe : cas.Groupes) {
        // All uniques rows go into group 0, as the uniques list keeps them.
        const int32_t g = cas.Doublons ? f.NouveauGroupe() : 0;
        f.Etat.ModeDoublons = cas.Doublons;
        lignes.emplace_back();
        for (const FichierCas& fichier : groupe.Fichiers) {
            const int32_t index = f.Fichier({fichier.Chemin, 1, fichier.Date});
            const IdLigne ligne =
                cas.Doublons ? f.Membre(g, index) : f.Liste.AjouterLigne(index, 0);
            // The index is the number of rows already added to this group, so row k takes the k-th
            // character of Avant.
            f.Liste.DefinirCoche(ligne, groupe.Avant[lignes.back().size()] == 'x');
            lignes.back().push_back(ligne);
        }
    }
    // As the dialog does, nothing runs when the rules cannot start, and the states must then equal
    // Avant.
    if (cas.Regles.PeutDemarrer(f.Liste.NombreLignes())) {
        PlanCochage plan = PreparerCochage(f.Liste);
        std::atomic<int32_t> position{0};
        ExecuterCochage(cas.Regles, plan, position);
        // After a full run the position equals the number of rows: 3 for a group of three.
        EXPECT_EQ(position.load(), f.Liste.NombreLignes());
        // The run only filled the plan; AppliquerCochage writes its states back to the list.
        AppliquerCochage(plan, f.Liste);
    }
    for (size_t g = 0; g < cas.Groupes.size(); ++g) {
        std::string etats;
        for (IdLigne ligne : lignes[g])
            etats += f.Liste.Ligne(ligne).Coche ? 'x' : '.';
        EXPECT_EQ(etats, cas.Groupes[g].Apres) << "group " << g;
    }
}

// Each case is named by Nom, so those names must be valid gtest names: letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Regles, CochageCas, ::testing::ValuesIn(kCas),
                         [](const auto& info) { return std::string(info.param.Nom); });

TEST(Cochage, ListeVideNeDemarrePas) {
    // A list with no rows never starts, even with every rule on, while one row is enough for "tout
    // cocher" or for a folder entry.
    EXPECT_FALSE(Globale(true, "Copie;", "Original;").PeutDemarrer(0));
    EXPECT_TRUE(Globale(true, nullptr, nullptr).PeutDemarrer(1));
    EXPECT_TRUE(ParDossier({"/x/*"}, true).PeutDemarrer(1));
}

// The groups in the store's order, each with its rows in the order they
// joined, whatever the order the list shows them in; removed rows and empty
// groups are left out.
TEST(Cochage, PlanSuitLesGroupesEtLeurOrdreDeJonction) {
    FixtureListe f;
    const auto g0 = f.Groupe({{"/d/b", 1, 20}, {"/d/a", 1, 10}, {"/d/c", 1, 30}});
    const auto g1 = f.Groupe({{"/d/x", 1, 1}, {"/d/y", 1, 2}});
    const auto g2 = f.Groupe({{"/d/z", 1, 1}, {"/d/w", 1, 2}});
    f.Liste.AfficherGroupes();
    f.Liste.TrierParDefaut();
    // Removing g0's third row and the whole of group 1 leaves four rows in two groups.
    f.Liste.RetirerLigne(g0[2]);
    f.Liste.RetirerGroupe(1);
    const PlanCochage plan = PreparerCochage(f.Liste);
    std::vector<IdLigne> ordre;
    for (const ElementCochage& element : plan.Elements)
        ordre.push_back(element.Ligne);
    EXPECT_EQ(ordre, (std::vector<IdLigne>{g0[0], g0[1], g2[0], g2[1]}));
    // FinsGroupes gives the end of each group in Elements: the group of g0 fills indices 0 and 1
    // and ends at 2, and the group of g2 ends at 4.
    EXPECT_EQ(plan.FinsGroupes, (std::vector<int32_t>{2, 4}));
    (void)g1;
}

// The worker runs the same rules on its own thread and hands back its plan.
TEST(TCochage, CalculeSurSonFilEtPrevientALaFin) {
    FixtureListe f;
    // Both rows start unchecked; ParPriorite with "Copie;" checks "Copie a" and keeps "b".
    const auto lignes = f.Groupe({{"/d/Copie a", 1, 5}, {"/d/b", 1, 3}});
    std::promise<void> fin;
    ReglesCochage regles = Globale(true, nullptr, nullptr);
    regles.ParPriorite = true;
    // The callback fulfils the promise, so the wait returns once the worker has finished its plan.
    TCochage travail(regles, PreparerCochage(f.Liste), [&fin] { fin.set_value(); });
    fin.get_future().wait();
    AppliquerCochage(travail.Plan(), f.Liste);
    // Position counts the rows processed: 2 for the one group of two.
    EXPECT_EQ(travail.Position(), 2);
    EXPECT_TRUE(f.Liste.Ligne(lignes[0]).Coche);
    EXPECT_FALSE(f.Liste.Ligne(lignes[1]).Coche);
}

// Destroying a worker stops it and waits for its thread, whatever its state.
TEST(TCochage, DetruitEnCoursDeRoute) {
    FixtureListe f;
    for (int i = 0; i < 2000; ++i)
        f.Groupe({{"/d/a" + std::to_string(i), 1, 1}, {"/d/b" + std::to_string(i), 1, 2}});
    // 4000 rows leave the worker time to be mid-run when it is destroyed at the end of the scope;
    // the position can be anywhere up to 4000. No end callback is given.
    const auto travail = std::make_unique<TCochage>(Globale(true, nullptr, nullptr),
                                                    PreparerCochage(f.Liste), nullptr);
    EXPECT_LE(travail->Position(), 4000);
}

} // namespace
