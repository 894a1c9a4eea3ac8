/*
 * Checks that MinusculesLocales lowercases letters beyond ASCII and passes invalid UTF-8 bytes
 * through unchanged.
 */
#include "platform/MinusculesLocales.h"

#include <gtest/gtest.h>

namespace {

TEST(MinusculesLocales, LettresDeToutesLanguesOctetsInvalidesGardes) {
    EXPECT_EQ(MinusculesLocales("PHOTO.JPG"), "photo.jpg");
    EXPECT_EQ(MinusculesLocales("ÉTÉ À Noël.TXT"), "été à noël.txt");
    EXPECT_EQ(MinusculesLocales("$RECYCLE.BIN"), "$recycle.bin");
    EXPECT_EQ(MinusculesLocales("ДОКУМЕНТ"), "документ");
    // The literal is split so that \xFE and the B are not read as one hex escape. The stray bytes,
    // including the cut-off \xC3, stay as they are while A and B are lowered.
    EXPECT_EQ(MinusculesLocales("A\xFF\xFE"
                                "B\xC3"),
              "a\xFF\xFE"
              "b\xC3");
    EXPECT_EQ(MinusculesLocales(""), "");
}

} // namespace
