#pragma once

#include "engine/InterfaceRecherche.h"

#include <QObject>
#include <atomic>
#include <functional>
#include <mutex>
#include <variant>
#include <vector>

// What the search workers hand to the window, carried onto the GUI thread.
// Every call is queued in the order it was made and none waits for the GUI
// thread; the GUI thread takes the queue in slices of bounded time, so
// millions of rows never freeze the window. The refresher's beat and the
// progress position keep only their latest request.
class InterfaceRechercheQt : public QObject, public InterfaceRecherche {
    Q_OBJECT
  public:
    // What the GUI thread does with each call.
    struct Destinataire {
        std::function<void(const std::string&)> AjouterAuRapport;
        std::function<void()> ViderResultats;
        std::function<void(int32_t fichier, int32_t groupe)> AjouterLigne;
        std::function<void()> ChangerEtape;
        std::function<void()> TrierParDefaut;
        std::function<void()> AfficherGroupes;
        std::function<void(int32_t)> AfficherGroupeUniques;
        std::function<void()> ProgressionChangee;
        std::function<void()> RafraichirInterface;
        std::function<void(Travailleur)> FinTravail;
    };

    InterfaceRechercheQt(Destinataire destinataire, QObject* parent);

    void AjouterAuRapport(const std::string& ligne) override;
    void ViderResultats() override;
    [[nodiscard]] IdLigne AjouterLigne(int32_t fichier, int32_t groupe) override;
    void ChangerEtape() override;
    void TrierParDefaut() override;
    void AfficherGroupes() override;
    void AfficherGroupeUniques(int32_t nombre) override;
    void ProgressionChangee() override;
    void RafraichirInterface() override;
    void FinTravail(Travailleur travailleur) override;

    // GUI thread: delivers everything queued so far, at once.
    void Vider();

  private:
    struct Rapport {
        std::string Ligne;
    };
    struct Vidage {};
    struct Ligne {
        int32_t Fichier;
        int32_t Groupe;
    };
    struct Etape {};
    struct TriParDefaut {};
    struct Groupes {};
    struct GroupeUniques {
        int32_t Nombre;
    };
    struct Fin {
        Travailleur Qui;
    };
    using Appel =
        std::variant<Rapport, Vidage, Ligne, Etape, TriParDefaut, Groupes, GroupeUniques, Fin>;

    void Poster(Appel appel);
    void Livrer(bool sansLimite);
    void Executer(Appel& appel);

    Destinataire m_destinataire;
    std::mutex m_verrou;
    std::vector<Appel> m_file;
    bool m_livraisonDemandee = false;
    // GUI thread only: the calls being delivered.
    std::vector<Appel> m_lot;
    std::size_t m_position = 0;
    bool m_enLivraison = false;
    std::atomic<IdLigne> m_lignesAjoutees{0};
    std::atomic<bool> m_rafraichissementDemande{false};
    std::atomic<bool> m_progressionDemandee{false};
};
