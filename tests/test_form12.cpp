/*
 * Solves on form 12 with scripted answers and expects the largest element after the echo, with no
 * range limit, and a(1) when a second run reads no elements.
 */
#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::SolverCase;

// A number brings its own sign column, so 3 follows the label as " 3 " and -2 as "-2 ".
const QString kLabel = QStringLiteral("                otwet  ");

class Task11 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task11, PrintsWhatTheListingPrints)
{
    test::expectRun(12, GetParam());
}

// In allNegative a maximum started from 0 would never drop to -2, so the search has to start from
// an element.
INSTANTIATE_TEST_SUITE_P(
    Cases, Task11,
    ::testing::Values(
        // The plain maximum, not the largest negative one.
        SolverCase{"mixedSigns", {"3", "-5", "3", "-1"}, {"-5  3 -1 ", kLabel + " 3 "}},
        SolverCase{"allNegative", {"3", "-7", "-2", "-9"}, {"-7 -2 -9 ", kLabel + "-2 "}},
        SolverCase{"equal", {"2", "4", "4"}, {" 4  4 ", kLabel + " 4 "}},
        SolverCase{"lastIsLargest", {"4", "1", "2", "3", "9"}, {" 1  2  3  9 ", kLabel + " 9 "}},
        SolverCase{"sizeOne", {"1", "-8"}, {"-8 ", kLabel + "-8 "}},
        SolverCase{"extremes", {"2", "-32768", "32767"}, {"-32768  32767 ", kLabel + " 32767 "}},
        SolverCase{"size100", test::sizeThen("100", 100, "-3"), {test::echoOf(100, "-3 "), kLabel + "-3 "}}),
    test::CaseName());

TEST(Task11, SecondRunKeepsTheElements)
{
    EXPECT_EQ(test::runTwice(12, {"3", "-6", "2", "-4"}, {"0"}).printed,
              (QStringList{"-6  2 -4 ", kLabel + " 2 ", "", kLabel + "-6 "}));
}

}  // namespace
