#pragma once

#include "online/DialogueMiseAJour.h"

#include <deque>
#include <string>
#include <vector>

// Keeps what the update worker shows and asks; answers its questions from a
// list, "yes" once the list is used up.
class DialogueEnregistre : public DialogueMiseAJour {
  public:
    void Informer(const std::string& texte) override { Messages.push_back(texte); }
    bool Demander(const std::string& titre, const std::string& texte) override {
        Questions.push_back(titre + "|" + texte);
        if (Reponses.empty()) {
            return true;
        }
        const bool reponse = Reponses.front();
        Reponses.pop_front();
        return reponse;
    }
    void DemanderFermeture() override { ++Fermetures; }

    std::vector<std::string> Messages;
    std::vector<std::string> Questions;
    std::deque<bool> Reponses;
    int Fermetures = 0;
};
