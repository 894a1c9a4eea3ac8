/*
 * Keeps report lines in a vector in arrival order and passes each list operation straight to the
 * results list, so a row's id comes from the list itself at once.
 */
#include "results/SortieSansFenetre.h"

#include "results/ListeResultats.h"

void SortieSansFenetre::AjouterAuRapport(const std::string& ligne) {
    m_rapport.push_back(ligne);
}

void SortieSansFenetre::ViderResultats() {
    m_liste.ViderResultats();
}

IdLigne SortieSansFenetre::AjouterLigne(int32_t fichier, int32_t groupe) {
    return m_liste.AjouterLigne(fichier, groupe);
}

void SortieSansFenetre::TrierParDefaut() {
    m_liste.TrierParDefaut();
}

void SortieSansFenetre::AfficherGroupes() {
    m_liste.AfficherGroupes();
}

void SortieSansFenetre::AfficherGroupeUniques(int32_t nombre) {
    m_liste.AfficherGroupeUniques(nombre);
}
