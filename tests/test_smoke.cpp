/*
 * Starts the program and checks that its first page shows.
 */
#include "support.h"

#include <gtest/gtest.h>

TEST(Smoke, StartsOnForm1)
{
    test::startProgram();
    EXPECT_TRUE(test::pageOf(1).isVisible());
}
