#pragma once

#include <atomic>
#include <functional>
#include <thread>

// The online-services worker: runs its body on a thread of its own from its
// construction. Whoever creates it owns it: the destructor asks the body to
// stop (requests in flight are abandoned) and waits for the thread.
class TWeb {
  public:
    // The body is given the stop test it must poll; `fin` runs on the
    // worker's thread once the body has returned (the owner carries it to
    // its own thread).
    TWeb(std::function<void(const std::function<bool()>& arret)> corps, std::function<void()> fin);
    ~TWeb();
    TWeb(const TWeb&) = delete;
    TWeb& operator=(const TWeb&) = delete;

    void Arreter() { m_arret = true; }
    [[nodiscard]] bool Arrete() const { return m_arret; }

  private:
    std::atomic<bool> m_arret{false};
    std::thread m_fil;
};
