#pragma once

#include "common/FichierIni.h"

#include <optional>
#include <string>
#include <vector>

// One settings file, read and written through the INI store, for one
// operation that writes several keys: once a write fails, the later writes of
// that operation are skipped, and Echec() tells which file to name to the user.
class Reglages {
  public:
    explicit Reglages(std::string chemin) : m_fichier(std::move(chemin)) {}

    [[nodiscard]] const FichierIni& Fichier() const { return m_fichier; }

    void EcrireTexte(const std::string& section, const std::string& cle, const std::string& valeur);
    void EcrireBooleen(const std::string& section, const std::string& cle, bool valeur);
    void EcrireEntier(const std::string& section, const std::string& cle, int valeur);
    // Several keys in one writing of the file (FichierIni::Ecrire).
    void Ecrire(const std::vector<SectionIni>& sections);
    // Errors are ignored.
    void EffacerSection(const std::string& section);

    [[nodiscard]] const std::optional<ErreurEcriture>& Echec() const { return m_echec; }

  private:
    void Retenir(std::optional<ErreurEcriture> erreur);

    FichierIni m_fichier;
    std::optional<ErreurEcriture> m_echec;
};
