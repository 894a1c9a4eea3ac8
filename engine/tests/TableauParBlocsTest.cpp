// One thread appends while another reads what is published.
#include "engine/TableauParBlocs.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

struct Element {
    explicit Element(uint64_t valeur) : Valeur(valeur), Double(valeur * 2) {}
    uint64_t Valeur;
    uint64_t Double;
};

TEST(TableauParBlocsTest, LecteurNeVoitQueDesElementsComplets) {
    TableauParBlocs<Element, 4> tableau;
    constexpr uint64_t Nombre = 200'000;
    std::thread lecteur([&] {
        std::size_t vus = 0;
        while (vus < Nombre) {
            // The reader only reads indices below the published size, and both fields of each such
            // element must be set. A half-built element therefore fails the test.
            const std::size_t publies = tableau.Taille();
            for (; vus < publies; ++vus) {
                const Element& element = tableau[vus];
                // On failure, ASSERT_* returns from the lambda, so a bad element ends the reader
                // instead of leaving it looping.
                ASSERT_EQ(element.Valeur, vus);
                ASSERT_EQ(element.Double, vus * 2);
            }
        }
    });
    const Element* premier = nullptr;
    for (uint64_t i = 0; i < Nombre; ++i) {
        const Element& ajoute = tableau.Ajouter(i);
        if (i == 0) {
            premier = &ajoute;
        }
    }
    lecteur.join();
    // Growing never moved the first element.
    EXPECT_EQ(premier, &tableau[0]);
    tableau.Vider();
    EXPECT_EQ(tableau.Taille(), 0u);
}

TEST(TableauParBlocsTest, ReservationSansElements) {
    TableauParBlocs<Element> tableau;
    // A large reservation succeeds but publishes nothing, so Taille stays 0 until Ajouter is
    // called.
    EXPECT_TRUE(tableau.Reserver(29'826'161));
    EXPECT_EQ(tableau.Taille(), 0u);
    tableau.Ajouter(7);
    EXPECT_EQ(tableau[0].Valeur, 7u);
}

} // namespace
