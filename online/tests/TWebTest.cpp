/*
 * GoogleTest cases for TWeb. They check that the body and the end callback both run on one thread
 * other than the caller's, and that destroying the TWeb while a request hangs still runs the end
 * callback and leaves the request without a result.
 */
#include "online/TWeb.h"

#include "online/tests/ServeurHttpEssai.h"
#include "platform/ClientHttp.h"

#include <future>
#include <gtest/gtest.h>

namespace {

TEST(TWeb, CorpsPuisFinSurLeFil) {
    std::promise<std::thread::id> fin;
    std::thread::id corps;
    {
        TWeb tache([&](const std::function<bool()>&) { corps = std::this_thread::get_id(); },
                   [&] { fin.set_value(std::this_thread::get_id()); });
        // Blocking here until the end callback runs also ensures that corps has been written
        // before it is read.
        EXPECT_EQ(fin.get_future().get(), corps);
    }
    EXPECT_NE(corps, std::this_thread::get_id());
}

// The owner's destructor stops a request in flight and waits for the thread.
TEST(TWeb, DestructionArreteLaRequete) {
    ServeurHttpEssai serveur;
    std::promise<void> envoyee;
    serveur.Repondre("/muet",
                     ServeurHttpEssai::Reponse{200, "", true, [&] { envoyee.set_value(); }});
    bool fin = false;
    std::optional<std::string> reponse = "rien";
    {
        TWeb tache(
            [&](const std::function<bool()>& arret) {
                // With ten-minute limits, only the stop passed in by TWeb can end this request.
                reponse = ObtenirTexte(serveur.Adresse() + "/muet", {600000, 600000}, arret);
            },
            [&] { fin = true; });
        // The server signals once the request has reached it, so the destruction happens
        // mid-request.
        envoyee.get_future().wait();
    }
    EXPECT_TRUE(fin);
    EXPECT_FALSE(reponse);
}

} // namespace
