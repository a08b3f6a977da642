/*
 * Checks the single answer line of form 21, which in these cases equals the number of elements,
 * whatever their values. Each run expects the echo line and then that count.
 */
#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::Answer;
using test::SolverCase;

constexpr int kForm = 21;

class Task20 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task20, PrintsWhatTheListingPrints)
{
    test::expectRun(kForm, GetParam());
}

// Five different elements and five equal ones both give 5, so repeats are not merged.
INSTANTIATE_TEST_SUITE_P(
    Cases, Task20,
    ::testing::Values(
        SolverCase{"distinct", {"5", "1", "2", "3", "4", "5"}, {" 1  2  3  4  5 ", "       otvet 5 "}},
        SolverCase{"allEqual", test::sizeThen("5", 5, "7"), {test::echoOf(5, " 7 "), "       otvet 5 "}},
        SolverCase{"extremes", {"2", "32767", "-32768"}, {" 32767 -32768 ", "       otvet 2 "}},
        SolverCase{"hundred", test::sizeThen("100", 100, "7"), {test::echoOf(100, " 7 "), "       otvet 100 "}}),
    test::CaseName());

// A counter carried over from the first run would give 2 + 1 = 3 here, not 1.
TEST(Task20Again, CountsAfresh)
{
    EXPECT_EQ(test::runTwice(kForm, {"2", "4", "4"}, {"1", "9"}).printed,
              QStringList({" 4  4 ", "       otvet 2 ", " 9 ", "       otvet 1 "}));
}

}  // namespace
