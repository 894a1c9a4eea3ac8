#pragma once

#include <string>
#include <unordered_map>

// One language's texts: the numbered messages and the window texts.
// The table in use is replaced once at start-up, before any window or
// worker thread exists, when the interface is English.
class TableMessages {
  public:
    void DefinirMessage(int numero, std::string texte);
    void DefinirTexteFenetre(std::string nomControle, std::string texte);

    // Unknown numbers and names give an empty text.
    [[nodiscard]] const std::string& Message(int numero) const;
    [[nodiscard]] const std::string& TexteFenetre(const std::string& nomControle) const;

    [[nodiscard]] const std::unordered_map<int, std::string>& Messages() const {
        return m_messages;
    }
    [[nodiscard]] const std::unordered_map<std::string, std::string>& TextesFenetre() const {
        return m_textesFenetre;
    }

    // The French table until RemplacerCourante is called.
    [[nodiscard]] static const TableMessages& Courante();
    // Texts already handed out by the previous table stay valid.
    static void RemplacerCourante(TableMessages table);

  private:
    std::unordered_map<int, std::string> m_messages;
    std::unordered_map<std::string, std::string> m_textesFenetre;
};
