/*
 * Checks that AdresseFichier builds a file URL that percent-encodes each byte needing it, and that
 * an empty path is not opened.
 */
#include "platform/OuvertureBureau.h"

#include <gtest/gtest.h>

namespace {

TEST(OuvertureBureau, AdresseGardeLesOctetsDuChemin) {
    struct Cas {
        std::string chemin;
        std::string adresse;
    };
    // Slashes stay as they are. Space, #, ? and % are escaped, é becomes its two UTF-8 bytes, and
    // a non-UTF-8 byte becomes %FF.
    const Cas cas[] = {
        {"/data/photo.jpg", "file:///data/photo.jpg"},
        {"/data/mes photos/été #1?.jpg", "file:///data/mes%20photos/%C3%A9t%C3%A9%20%231%3F.jpg"},
        {"/a\xff/100%", "file:///a%FF/100%25"},
        {"/", "file:///"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(AdresseFichier(c.chemin), c.adresse) << c.chemin;
    EXPECT_FALSE(OuvrirAvecLeBureau(""));
}

} // namespace
