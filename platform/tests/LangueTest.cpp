/*
 * Checks that LangueUtilisateurFrancaise reads LC_ALL, then LC_MESSAGES, then LANG, and stops at
 * the first one that is set and not empty. It answers true only when that value begins with fr_FR.
 */
#include "platform/Langue.h"

#include "tests/support/VariableTemporaire.h"

#include <gtest/gtest.h>

namespace {

struct CasLangue {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    bool francaise;
};

void PrintTo(const CasLangue& cas, std::ostream* sortie) {
    // A null value prints as "(absent)", so unset and empty variables stay distinct in failure
    // messages.
    auto afficher = [&](const char* valeur) { *sortie << (valeur ? valeur : "(absent)") << " "; };
    afficher(cas.lcAll);
    afficher(cas.lcMessages);
    afficher(cas.lang);
}

class LangueCas : public ::testing::TestWithParam<CasLangue> {};

TEST_P(LangueCas, PremiereVariableRenseigneeCommenceParFrFR) {
    const auto& cas = GetParam();
    const VariableTemporaire lcAll("LC_ALL", cas.lcAll);
    const VariableTemporaire lcMessages("LC_MESSAGES", cas.lcMessages);
    const VariableTemporaire lang("LANG", cas.lang);
    EXPECT_EQ(LangueUtilisateurFrancaise(), cas.francaise);
}

// The second case shows an empty LC_ALL is skipped. The third shows an English LC_ALL wins over
// French values below it. fr_CA and a bare fr do not count as fr_FR.
INSTANTIATE_TEST_SUITE_P(Variables, LangueCas,
                         ::testing::Values(CasLangue{"fr_FR.UTF-8", nullptr, nullptr, true},
                                           CasLangue{"", "fr_FR", "en_US.UTF-8", true},
                                           CasLangue{"en_GB.UTF-8", "fr_FR.UTF-8", "fr_FR.UTF-8",
                                                     false},
                                           CasLangue{nullptr, nullptr, "fr_FR@euro", true},
                                           CasLangue{nullptr, nullptr, "fr_CA.UTF-8", false},
                                           CasLangue{nullptr, nullptr, "fr", false},
                                           CasLangue{nullptr, nullptr, "C", false},
                                           CasLangue{nullptr, nullptr, nullptr, false}));

} // namespace
