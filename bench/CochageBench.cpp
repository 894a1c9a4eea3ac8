// Mass checking over a large result: the rule work of one run, and what the
// GUI thread pays before and after it. pairfind-cochage-bench [rows]
#include "checking/ExecutionCochage.h"
#include "checking/MotsCochage.h"
#include "checking/PlanCochage.h"
#include "engine/EtatRecherche.h"
#include "results/ListeResultats.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Horloge = std::chrono::steady_clock;

// Elapsed time since debut, in fractional milliseconds from the steady clock.
double Millisecondes(Horloge::time_point debut) {
    return std::chrono::duration<double, std::milli>(Horloge::now() - debut).count();
}

// Groups of two: an original and its copy, in a few hundred folders.
void Remplir(EtatRecherche& etat, ListeResultats& liste, int lignes) {
    // Rows come in pairs, so an odd count drops the last row: 5 rows give pairs at i = 0 and 2,
    // that is 4 rows in 2 groups.
    for (int i = 0; i + 1 < lignes; i += 2) {
        etat.Groupes.Ajouter(uint64_t{2000});
        CGroupe& groupe = etat.Groupes[etat.Groupes.Taille() - 1];
        // i % 500 spreads the pairs over 500 folders, so the folder rule "/data/dossier7/" matches
        // about one pair in 500.
        const std::string dossier = "/data/dossier" + std::to_string(i % 500) + "/";
        const std::string nom = "photo " + std::to_string(i) + ".jpg";
        for (const std::string& chemin : {dossier + nom, dossier + "Copie de " + nom}) {
            etat.AjouterFichier(chemin, 1000, 1000000 + i);
            const auto fichier = static_cast<int32_t>(etat.Fichiers.Taille() - 1);
            // Each file gets its list row tied to the newest group, and the group records that
            // row.
            groupe.Lignes.push_back(liste.AjouterLigne(fichier, etat.NombreGroupes() - 1));
        }
    }
    liste.AfficherGroupes();
}

// Times apart the plan built from the list, the rule run and the write-back; position is advanced
// by the run and printed as the row count.
void Mesurer(const char* nom, const ReglesCochage& regles, ListeResultats& liste) {
    auto debut = Horloge::now();
    PlanCochage plan = PreparerCochage(liste);
    const double preparation = Millisecondes(debut);
    debut = Horloge::now();
    std::atomic<int32_t> position{0};
    ExecuterCochage(regles, plan, position);
    const double execution = Millisecondes(debut);
    debut = Horloge::now();
    AppliquerCochage(plan, liste);
    const double application = Millisecondes(debut);
    std::printf("%-28s rows %9d  plan (GUI) %7.1f ms  rules (worker) %7.1f ms  "
                "write-back (GUI) %7.1f ms\n",
                nom, static_cast<int>(position.load()), preparation, execution, application);
}

} // namespace

int main(int argc, char* argv[]) {
    // atoi gives 0 for text that is not a number, which fills no rows.
    const int lignes = argc > 1 ? std::atoi(argv[1]) : 1000000;
    EtatRecherche etat;
    ListeResultats liste(etat);
    Remplir(etat, liste, lignes);

    ReglesCochage mots;
    mots.CocherParMots = true;
    mots.MotsCocher = DecouperMots("Copie;Double;");
    mots.DecocherParMots = true;
    mots.MotsDecocher = DecouperMots("Original;");
    // The three runs share one list, so each starts from the checks left by the previous one.
    Mesurer("words, keep the oldest", mots, liste);

    ReglesCochage tout;
    tout.ToutCocher = true;
    tout.ParPriorite = true;
    tout.TextePriorite = "Copie;";
    Mesurer("all, priority words", tout, liste);

    ReglesCochage dossiers;
    dossiers.OngletAffiche = ReglesCochage::Onglet::ParDossier;
    dossiers.Dossiers = {"/data/dossier7/", "/data/dossier4*", "/data/*"};
    dossiers.CocherDossiers = false;
    Mesurer("folders, uncheck", dossiers, liste);
    return 0;
}
