#pragma once

#include "platform/Descripteur.h"

#include <string>

// A file's path for the system calls relative to a folder (unlinkat,
// renameat2, fstatat...): a path longer than one call accepts is taken as
// its folder, opened folder by folder (OuvrirChemin), and its name, so that
// it still names its file. A shorter path is used whole.
class EntreeAtteinte {
  public:
    explicit EntreeAtteinte(const std::string& chemin);

    // The open folder of a long path, else AT_FDCWD with the whole path as
    // Nom (also when the folder could not be opened: the calls then fail as
    // they would have with the path).
    [[nodiscard]] int Dossier() const { return m_repere; }
    [[nodiscard]] const char* Nom() const { return m_nom.c_str(); }

    // Syncs the folder, so that a new entry reaches the disk. False when it
    // could not be opened for it or the sync failed.
    [[nodiscard]] bool SynchroniserDossier() const;

  private:
    Descripteur m_dossier;
    int m_repere;
    std::string m_nom;
};
