#pragma once

#include "common/FichierIni.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The text of an INI file held as lines, for reading names and values and
// for changes that keep every untouched line byte for byte. FichierIni
// describes the rules.
class DocumentIni {
  public:
    [[nodiscard]] static DocumentIni Analyser(std::string_view contenu);
    [[nodiscard]] std::string Texte() const;

    // nullopt when the section or the key is missing; the value is cut to
    // its first 2047 characters.
    [[nodiscard]] std::optional<std::string> Valeur(const std::string& section,
                                                    const std::string& cle) const;
    [[nodiscard]] std::vector<std::string> Cles(const std::string& section) const;
    [[nodiscard]] std::vector<std::string> Sections() const;
    [[nodiscard]] std::vector<SectionIni> Tout() const;

    void Ecrire(const SectionIni& section);
    void EffacerSection(const std::string& section);

    // The key lines of the first section of that name as they stand, for
    // keys that must not be folded or cut at their first "=".
    [[nodiscard]] std::vector<std::string> LignesCles(const std::string& section) const;
    // Every section of that name replaced by one at the end holding these
    // lines as given.
    void RemplacerSection(const std::string& section, const std::vector<std::string>& lignes);

  private:
    struct Ligne {
        std::string texte;
        std::string fin; // "\r\n", "\n" or "" for a last line without end.
    };
    // The lines of one section, or those before the first section (no header).
    struct Bloc {
        std::optional<Ligne> entete;
        std::string nomReplie;
        std::vector<Ligne> lignes;
    };

    // The first section of that name; nullptr when there is none.
    [[nodiscard]] const Bloc* TrouverSection(const std::string& section) const;
    [[nodiscard]] Bloc* TrouverSection(const std::string& section);

    std::string m_marqueOrdre; // UTF-8 byte-order mark, when the file starts with one.
    std::vector<Bloc> m_blocs{Bloc{}};
    // The first section of each folded name, built at the first search (a
    // file may hold a million sections).
    mutable std::unordered_map<std::string, std::size_t> m_index;
    mutable bool m_indexe = false;
};
