/*
 * Checks CycleMiseAJour as a transition table. Amener brings a fresh cycle to each starting state
 * through the calls the program makes. Each row then sets MiseAJourObligatoire, runs one event and
 * compares the event's result and the new state. A second test checks, for every state, when
 * installation and restart are due.
 */
#include "online/CycleMiseAJour.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using C = CycleMiseAJour;

// Brings a fresh cycle to a state through the moves of the program.
void Amener(C& cycle, int etat) {
    // Up to date is reached straight from a fresh cycle.
    if (etat == C::AJour) {
        cycle.AucuneNouvelleVersion();
        return;
    }
    // A fresh cycle is already Inconnue, as the "created" row confirms.
    if (etat == C::Inconnue) {
        return;
    }
    // Every remaining state begins with a download.
    cycle.DebutTelechargement();
    if (etat == C::FermetureEnAttente) {
        // A close during the download is refused (the call returns true) and leaves
        // FermetureEnAttente.
        EXPECT_TRUE(cycle.FermetureRefusee());
    } else if (etat == C::Telechargee || etat == C::Relancer) {
        EXPECT_EQ(cycle.FinTelechargement(), C::Suite::Demander);
        // Because MiseAJourObligatoire is set only after Amener, the end of the download asks.
        // Answering yes returns true and reaches Relancer; answering no returns false and reaches
        // Telechargee.
        EXPECT_EQ(cycle.Reponse(etat == C::Relancer), etat == C::Relancer);
    }
    ASSERT_EQ(cycle.Etat(), etat);
}

struct Transition {
    const char* Nom;
    int De;
    bool Obligatoire;
    std::function<bool(C&)>
        Evenement; // its result: the window must close (or the close is refused)
    int Vers;
    bool Fermer;
};

TEST(CycleMiseAJour, ToutesLesTransitions) {
    const Transition table[] = {
        {"created", C::Inconnue, false, [](C&) { return false; }, C::Inconnue, false},
        {"no newer version", C::Inconnue, false,
         [](C& c) {
             c.AucuneNouvelleVersion();
             return false;
         },
         C::AJour, false},
        {"accepted or mandatory", C::Inconnue, false,
         [](C& c) {
             c.DebutTelechargement();
             return false;
         },
         C::EnTelechargement, false},
        {"download fails", C::EnTelechargement, false,
         [](C& c) { return c.AbandonTelechargement(); }, C::Inconnue, false},
        {"done, yes", C::EnTelechargement, false,
         [](C& c) { return c.FinTelechargement() == C::Suite::Demander && c.Reponse(true); },
         C::Relancer, true},
        {"done, no", C::EnTelechargement, false,
         [](C& c) { return c.FinTelechargement() == C::Suite::Demander && c.Reponse(false); },
         C::Telechargee, false},
        {"done, mandatory", C::EnTelechargement, true,
         [](C& c) { return c.FinTelechargement() != C::Suite::Garder; }, C::Telechargee, false},
        {"window closed", C::EnTelechargement, false, [](C& c) { return c.FermetureRefusee(); },
         C::FermetureEnAttente, true},
        {"closed, done", C::FermetureEnAttente, false,
         [](C& c) { return c.FinTelechargement() == C::Suite::Fermer; }, C::Telechargee, true},
        {"closed, fails", C::FermetureEnAttente, false,
         [](C& c) { return c.AbandonTelechargement(); }, C::Inconnue, true},
        {"closed again", C::FermetureEnAttente, false, [](C& c) { return c.FermetureRefusee(); },
         C::FermetureEnAttente, true},
        {"manual, yes", C::Telechargee, false, [](C& c) { return c.Reponse(true); }, C::Relancer,
         true},
        {"manual, no", C::Telechargee, false, [](C& c) { return c.Reponse(false); }, C::Telechargee,
         false},
        // Closed while the restart question was open: installed, no restart.
        {"closed during the question", C::EnTelechargement, false,
         [](C& c) {
             // The close comes while the restart question is open and is refused. Although the
             // answer is then yes, the state stays Telechargee. Since && stops at the first false,
             // a missing Demander skips both later calls.
             const bool demander = c.FinTelechargement() == C::Suite::Demander;
             return demander && c.FermetureRefusee() && c.Reponse(true);
         },
         C::Telechargee, true},
        // Nothing moves a state the event does not belong to.
        {"up to date stays", C::AJour, false,
         [](C& c) {
             // A download start in AJour changes nothing. The || chain runs every call only while
             // each returns false, so any true result makes the row fail.
             c.DebutTelechargement();
             return c.FermetureRefusee() || c.AbandonTelechargement() || c.Reponse(true);
         },
         C::AJour, false},
        {"downloaded is not refused", C::Telechargee, false,
         [](C& c) { return c.FermetureRefusee() || c.AbandonTelechargement(); }, C::Telechargee,
         false},
        {"restart stays", C::Relancer, false,
         [](C& c) { return c.FermetureRefusee() || c.AbandonTelechargement(); }, C::Relancer,
         false},
    };
    // Each row gets its own fresh cycle, so no state carries over between rows.
    for (const auto& t : table) {
        C cycle;
        Amener(cycle, t.De);
        cycle.MiseAJourObligatoire = t.Obligatoire;
        EXPECT_EQ(t.Evenement(cycle), t.Fermer) << t.Nom;
        EXPECT_EQ(cycle.Etat(), t.Vers) << t.Nom;
    }
}

TEST(CycleMiseAJour, InstallationEtRelance) {
    for (int etat : {C::Inconnue, C::AJour, C::EnTelechargement, C::Telechargee, C::Relancer,
                     C::FermetureEnAttente}) {
        C cycle;
        Amener(cycle, etat);
        // Installation is due once a download has finished, whether or not a restart was chosen,
        // and a restart is due in Relancer alone.
        EXPECT_EQ(cycle.InstallationDue(), etat == C::Telechargee || etat == C::Relancer) << etat;
        EXPECT_EQ(cycle.RelanceDue(), etat == C::Relancer) << etat;
    }
}

} // namespace
