#include "common/Messages.h"

#include <gtest/gtest.h>

TEST(Messages, UnknownNumberGivesEmptyText) { EXPECT_EQ(Message(-1), ""); }
