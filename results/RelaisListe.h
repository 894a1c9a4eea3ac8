#pragma once

#include "results/LigneResultat.h"

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

class ListeResultats;

// Carries the list operations of a search or an import from its worker
// threads to the thread that owns the results list, in order and without
// ever making a worker wait: AjouterLigne gives the row's id at once (rows
// are numbered in the order they are added) and the row reaches the list
// with the next Appliquer, in a batch with the others.
//
// Reveil is called, from the worker, when operations start waiting in an
// empty queue; the window answers by having Appliquer run on its thread.
// While a relay is in use, the list changes only through it.
class RelaisListe {
  public:
    explicit RelaisListe(ListeResultats& liste) : m_liste(liste) {}

    std::function<void()> Reveil;

    // Any thread.
    void ViderResultats();
    [[nodiscard]] IdLigne AjouterLigne(int32_t fichier, int32_t groupe);
    void TrierParDefaut();
    void AfficherGroupes();
    void AfficherGroupeUniques(int32_t nombre);

    // The list's own thread: carries out everything waiting, in order.
    void Appliquer();

  private:
    enum class Genre : int32_t { Vider, Ajouter, Trier, Groupes, Uniques };
    struct Operation {
        Genre Quoi;
        int32_t A = 0;
        int32_t B = 0;
    };

    void Deposer(Operation operation);

    ListeResultats& m_liste;
    std::mutex m_verrou;
    std::vector<Operation> m_attente;
    IdLigne m_prochaineLigne = 0;
};
