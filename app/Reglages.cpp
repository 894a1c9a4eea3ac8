/*
 * Forwards each write to FichierIni only while no error is stored, so the first failure stops the
 * writes that follow it and stays available through Echec().
 */
#include "app/Reglages.h"

// Keeps the earliest error; an empty result leaves m_echec empty.
void Reglages::Retenir(std::optional<ErreurEcriture> erreur) {
    if (!m_echec)
        m_echec = std::move(erreur);
}

void Reglages::EcrireTexte(const std::string& section, const std::string& cle,
                           const std::string& valeur) {
    if (!m_echec)
        Retenir(m_fichier.EcrireTexte(section, cle, valeur));
}

void Reglages::EcrireBooleen(const std::string& section, const std::string& cle, bool valeur) {
    if (!m_echec)
        Retenir(m_fichier.EcrireBooleen(section, cle, valeur));
}

void Reglages::EcrireEntier(const std::string& section, const std::string& cle, int valeur) {
    if (!m_echec)
        Retenir(m_fichier.EcrireEntier(section, cle, valeur));
}

void Reglages::Ecrire(const std::vector<SectionIni>& sections) {
    if (!m_echec)
        Retenir(m_fichier.Ecrire(sections));
}

// Not skipped after an earlier failure, and its result is discarded.
void Reglages::EffacerSection(const std::string& section) {
    static_cast<void>(m_fichier.EffacerSection(section));
}
