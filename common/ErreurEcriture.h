#pragma once

#include <string>

// A file that could not be written, shown to the user as
// "Unable to write to <path>".
class ErreurEcriture {
  public:
    explicit ErreurEcriture(std::string chemin) : m_chemin(std::move(chemin)) {}

    [[nodiscard]] const std::string& Chemin() const { return m_chemin; }
    [[nodiscard]] std::string Texte() const { return "Unable to write to " + m_chemin; }

  private:
    std::string m_chemin;
};
