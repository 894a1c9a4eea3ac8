#pragma once

#include <cstdint>
#include <string>

// What the list readers find in a list file, in file order.
class DestinationListe {
  public:
    virtual ~DestinationListe() = default;

    // Reading begins: `nombre` lines (CSV) or sections (INI) to go.
    virtual void Commencer(int32_t nombre) = 0;
    // One more line or section has been read.
    virtual void Avancer() = 0;
    // A group begins; the files that follow belong to it.
    virtual void NouveauGroupe() = 0;
    // A file of the current group. There is always a current group.
    virtual void FichierDuGroupe(const std::string& chemin) = 0;
    // A file of a uniques list; the first one makes the result a uniques list.
    virtual void FichierUnique(const std::string& chemin) = 0;
};
