#pragma once

#include "engine/DestinationLignes.h"
#include "engine/SuiviRecherche.h"

#include <QObject>
#include <atomic>
#include <mutex>
#include <variant>
#include <vector>

// The one passage of a search's calls onto the GUI thread: what the workers
// (and the import's worker) hand over is queued in the order it was made,
// without waiting for the GUI thread, and delivered there to the same two
// sides, `suivi` (report, progress, ends) and `lignes` (the results list).
// The GUI thread takes the queue in slices of bounded time, so millions of
// rows never freeze the window. The refresher's beat and the progress
// position keep only their latest request.
class RelaisRecherche : public QObject, public SuiviRecherche, public DestinationLignes {
    Q_OBJECT
  public:
    RelaisRecherche(SuiviRecherche& suivi, DestinationLignes& lignes, QObject* parent);

    void AjouterAuRapport(const std::string& ligne) override;
    void ChangerEtape() override;
    void ProgressionChangee() override;
    void RafraichirInterface() override;
    void FinTravail(Travailleur travailleur) override;
    void ViderResultats() override;
    IdLigne AjouterLigne(int32_t fichier, int32_t groupe) override;
    void TrierParDefaut() override;
    void AfficherGroupes() override;
    void AfficherGroupeUniques(int32_t nombre) override;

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
    // A request of which only the latest counts: posted once until the GUI
    // thread has run it.
    void PosterUneFois(std::atomic<bool>& demande, void (SuiviRecherche::*appel)());
    void Livrer(bool sansLimite);
    void Executer(Appel& appel);

    SuiviRecherche& m_suivi;
    DestinationLignes& m_lignes;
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
