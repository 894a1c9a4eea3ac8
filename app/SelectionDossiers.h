#pragma once

#include <QObject>
#include <string>
#include <vector>

// The folder selection of the folder tree: an ordered list of entries, each an
// absolute folder path ending in "/", followed by "*" when the folder is taken
// with its subfolders. Paths are the kernel's bytes, whatever their encoding.
class SelectionDossiers : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    [[nodiscard]] const std::vector<std::string>& Entrees() const { return m_entrees; }
    [[nodiscard]] bool EstVide() const { return m_entrees.empty(); }

    // Adds the entry at the end unless it is already there.
    void Ajouter(const std::string& entree);
    // Removes every entry that names this folder, with or without its subfolders.
    void RetirerChemin(const std::string& chemin);
    void Remplacer(std::vector<std::string> entrees);
    [[nodiscard]] bool ContientChemin(const std::string& chemin) const;
    // True when an entry names a folder strictly below this one.
    [[nodiscard]] bool ContientSousDossierDe(const std::string& chemin) const;

    // The folder an entry names: its text before the first "*", without the
    // trailing "/" except for the root.
    [[nodiscard]] static std::string CheminDeEntree(const std::string& entree);
    [[nodiscard]] static std::string EntreeAvecSousDossiers(const std::string& chemin);

  signals:
    void Modifiee();

  private:
    std::vector<std::string> m_entrees;
};
