/*
 * Builds the work plan of a mass-checking run from the results list, and writes its states back at
 * the end. PreparerCochage walks the rows through Ajouter, in list order for uniques and group by
 * group for duplicates. Ajouter keeps Elements and Coches in step with one entry each, and
 * FinsGroupes marks where each range ends. AppliquerCochage later pairs Elements[i] with
 * Coches[i].
 */
#include "checking/PlanCochage.h"

#include "engine/EtatRecherche.h"
#include "results/ListeResultats.h"

namespace {

void Ajouter(PlanCochage& plan, const ListeResultats& liste, IdLigne ligne) {
    if (!liste.EstListee(ligne))
        return;
    const LigneResultat& donnees = liste.Ligne(ligne);
    // A row whose file index falls outside the store is skipped, so the run reads no record that
    // does not exist.
    if (donnees.Fichier < 0 || static_cast<size_t>(donnees.Fichier) >= plan.Etat->Fichiers.Taille())
        return;
    plan.Elements.push_back({ligne, donnees.Fichier});
    plan.Coches.push_back(donnees.Coche ? 1 : 0);
}

} // namespace

PlanCochage PreparerCochage(const ListeResultats& liste) {
    const EtatRecherche& etat = liste.Etat();
    PlanCochage plan;
    plan.Etat = &etat;
    plan.ModeDoublons = etat.ModeDoublons;
    plan.Elements.reserve(static_cast<size_t>(liste.NombreLignes()));
    plan.Coches.reserve(static_cast<size_t>(liste.NombreLignes()));
    if (!plan.ModeDoublons) {
        liste.PourChaqueLigne([&](IdLigne ligne) { Ajouter(plan, liste, ligne); });
        plan.FinsGroupes.push_back(static_cast<int32_t>(plan.Elements.size()));
        return plan;
    }
    for (int32_t g = 0; g < etat.NombreGroupes(); ++g) {
        const size_t avant = plan.Elements.size();
        for (IdLigne ligne : etat.Groupes[static_cast<size_t>(g)].Lignes)
            Ajouter(plan, liste, ligne);
        // A group with no listed row adds no end, so no range is empty: groups of 2, 0 and 3 rows
        // give the ends 2 and 5.
        if (plan.Elements.size() != avant)
            plan.FinsGroupes.push_back(static_cast<int32_t>(plan.Elements.size()));
    }
    return plan;
}

void AppliquerCochage(const PlanCochage& plan, ListeResultats& liste) {
    for (size_t i = 0; i < plan.Elements.size(); ++i) {
        const IdLigne ligne = plan.Elements[i].Ligne;
        const bool coche = plan.Coches[i] != 0;
        if (liste.EstListee(ligne) && liste.Ligne(ligne).Coche != coche)
            liste.DefinirCocheEnSilence(ligne, coche);
    }
    liste.SignalerCochesModifiees();
}
