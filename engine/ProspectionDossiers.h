#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// Reads ahead the folders the walk is about to enter. On a cold disk the
// walk waits for each block of a folder's listing and of its entries'
// attributes in turn, one request at a time; a few threads listing the next
// folders and asking for their entries' attributes keep several requests in
// flight. What they read is thrown away: the walk reads it again, from
// memory, so the results never depend on them.
class ProspectionDossiers {
  public:
    explicit ProspectionDossiers(std::size_t fils);
    ~ProspectionDossiers();
    ProspectionDossiers(const ProspectionDossiers&) = delete;
    ProspectionDossiers& operator=(const ProspectionDossiers&) = delete;

    // A folder (its full path) that the walk will enter from its folder at
    // `profondeur`. The walk is depth first: the deepest folders announced
    // come first, and among them the first announced.
    void Annoncer(std::size_t profondeur, std::string chemin);

    // The walk has left its folder at `profondeur`: what was announced
    // from there and below is no longer ahead of it.
    void Abandonner(std::size_t profondeur);

  private:
    void Boucle();
    [[nodiscard]] bool Prendre(std::string& chemin);
    void Lire(const std::string& chemin) const;

    std::mutex m_verrou;
    std::condition_variable m_signal;
    // Folders waiting to be read, by the depth of the folder announcing them.
    std::vector<std::deque<std::string>> m_attente;
    std::atomic<bool> m_fin = false;
    std::vector<std::jthread> m_fils;
};
