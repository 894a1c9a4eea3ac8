#pragma once

#include <unistd.h>
#include <utility>

// A file descriptor closed when the object goes; -1 holds nothing.
class Descripteur {
  public:
    Descripteur() = default;
    explicit Descripteur(int descripteur) : m_descripteur(descripteur) {}
    ~Descripteur() { Fermer(); }
    Descripteur(Descripteur&& autre) noexcept
        : m_descripteur(std::exchange(autre.m_descripteur, -1)) {}
    Descripteur& operator=(Descripteur&& autre) noexcept {
        if (this != &autre) {
            Fermer();
            m_descripteur = std::exchange(autre.m_descripteur, -1);
        }
        return *this;
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;

    [[nodiscard]] int Valeur() const { return m_descripteur; }
    [[nodiscard]] bool Ouvert() const { return m_descripteur >= 0; }

    // False when the close fails: some file systems report write-back
    // errors only there.
    bool Fermer() { return m_descripteur < 0 || ::close(std::exchange(m_descripteur, -1)) == 0; }

  private:
    int m_descripteur = -1;
};
