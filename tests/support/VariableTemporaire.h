#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets (or, with nullptr, removes) an environment variable for the life of
// the object, then puts back what was there.
class VariableTemporaire {
  public:
    VariableTemporaire(const char* nom, const char* valeur) : m_nom(nom) {
        if (const char* ancienne = std::getenv(nom)) {
            m_ancienne = ancienne;
        }
        Definir(valeur);
    }
    ~VariableTemporaire() { Definir(m_ancienne ? m_ancienne->c_str() : nullptr); }
    VariableTemporaire(const VariableTemporaire&) = delete;
    VariableTemporaire& operator=(const VariableTemporaire&) = delete;

  private:
    void Definir(const char* valeur) const {
        if (valeur == nullptr) {
            ::unsetenv(m_nom.c_str());
        } else {
            ::setenv(m_nom.c_str(), valeur, 1);
        }
    }

    std::string m_nom;
    std::optional<std::string> m_ancienne;
};
