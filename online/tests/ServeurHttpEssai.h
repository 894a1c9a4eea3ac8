#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A small HTTP server on 127.0.0.1 (a port chosen by the system) standing for
// the update, fallback and web servers: each path gets a scripted answer, and
// every request line it receives is kept.
class ServeurHttpEssai {
  public:
    struct Reponse {
        int Statut = 200;
        std::string Corps;
        // Never answers: the client's time limit must end the request.
        bool Muet = false;
        // Runs on the server's thread once the request has arrived, before
        // the answer leaves: what happens while a transfer is under way.
        std::function<void()> Pendant;
    };

    ServeurHttpEssai();
    ~ServeurHttpEssai();
    ServeurHttpEssai(const ServeurHttpEssai&) = delete;
    ServeurHttpEssai& operator=(const ServeurHttpEssai&) = delete;

    // "http://127.0.0.1:<port>".
    [[nodiscard]] std::string Adresse() const;
    // The answer for a path (the request target before "?"); other paths get 404.
    void Repondre(const std::string& chemin, Reponse reponse);
    void Repondre(const std::string& chemin, const std::string& corps) {
        Repondre(chemin, Reponse{200, corps, false, {}});
    }
    // Request targets (path and query) in the order received.
    [[nodiscard]] std::vector<std::string> Requetes() const;

  private:
    void Servir();
    void Traiter(int connexion);

    int m_ecoute = -1;
    int m_port = 0;
    std::atomic<bool> m_fin{false};
    mutable std::mutex m_verrou;
    std::map<std::string, Reponse> m_reponses;
    std::vector<std::string> m_requetes;
    std::vector<int> m_muettes;
    std::thread m_fil;
};
