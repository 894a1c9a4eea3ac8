#pragma once

#include <string>

// What the update worker asks of the main window. Each call returns once the
// user has answered (or at once when the worker is being stopped).
class DialogueMiseAJour {
  public:
    virtual ~DialogueMiseAJour() = default;
    // An information box.
    virtual void Informer(const std::string& texte) = 0;
    // A yes/no box with the information icon; true for "yes".
    virtual bool Demander(const std::string& titre, const std::string& texte) = 0;
    // Asks the main window to close (its close sequence then runs).
    virtual void DemanderFermeture() = 0;
};
