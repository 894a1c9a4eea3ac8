#pragma once

#include <atomic>

// EtatMiseAJour, the state of the update of this run of the program, with
// the members that go with it. The online-services worker and the GUI
// thread both move it; each move is one atomic step, so a close that lands
// while a download ends is neither lost nor applied twice.
class CycleMiseAJour {
  public:
    // No update known: no check finished yet, the offer declined, or the last
    // download failed. A new request is sent only in this state.
    static constexpr int Inconnue = -1;
    static constexpr int AJour = 0;
    static constexpr int EnTelechargement = 1;
    // Downloaded; installed when the main window closes.
    static constexpr int Telechargee = 2;
    // As Telechargee, and the program starts again after installing.
    static constexpr int Relancer = 3;
    // The user closed the main window during the download.
    static constexpr int FermetureEnAttente = 4;

    // ModeVerification.
    static constexpr int ModeCreation = 0;
    static constexpr int ModeManuel = 1;
    static constexpr int ModeDemarrage = 2;

    [[nodiscard]] int Etat() const { return m_etat.load(); }

    std::atomic<bool> MiseAJourObligatoire{false};
    std::atomic<int> ModeVerification{ModeCreation};

    // A check found no newer version.
    void AucuneNouvelleVersion();
    // A newer version was accepted, or is mandatory.
    void DebutTelechargement();
    // The download failed, was refused, or the worker ended before it was
    // done. True when the window was closed meanwhile: the close the user
    // asked for must now complete, without installing.
    [[nodiscard]] bool AbandonTelechargement();

    enum class Suite {
        // The window was closed during the download: close it again, which
        // installs the update.
        Fermer,
        // Ask whether to restart now, then call Reponse.
        Demander,
        // A mandatory update: installed at the next close, nothing to ask.
        Garder,
    };
    [[nodiscard]] Suite FinTelechargement();
    // The answer to "restart now?", after a download or from a manual check
    // once downloaded. True when the main window must now close.
    [[nodiscard]] bool Reponse(bool relancer);

    // The close sequence: true when a download still runs, so the close is
    // put off until it ends.
    [[nodiscard]] bool FermetureRefusee();

    [[nodiscard]] bool InstallationDue() const;
    [[nodiscard]] bool RelanceDue() const { return Etat() == Relancer; }

  private:
    std::atomic<int> m_etat{Inconnue};
};
