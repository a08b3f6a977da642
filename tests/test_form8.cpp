/*
 * Checks that form 8 sums the squares of the elements at even positions. A successful run prints
 * the echo, a blanks line and the answer; one that overflows the 16-bit range stops with an error
 * after the echo. Separate tests look at the page after such a failure and at a second run.
 */
#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::Answer;
using test::SolverCase;

class Task7 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task7, PrintsWhatTheListingPrints)
{
    test::expectRun(8, GetParam());
}

// In fourElements 2 and 4 give 4 + 16 = 20. The square 181 * 181 = 32761 still fits below 32767,
// but 182 * 182 = 33124 does not. In sumOverflow both squares fit, and their sum 22500 + 12100 =
// 34600 is too large.
INSTANTIATE_TEST_SUITE_P(
    Cases, Task7,
    ::testing::Values(
        SolverCase{"fourElements", {"4", "1", "2", "3", "4"}, {" 1  2  3  4 ", "  ", " otvet  20 "}},
        SolverCase{"negativeSquares", {"2", "3", "-4"}, {" 3 -4 ", "  ", " otvet  16 "}},
        SolverCase{"oddLastPlace", {"5", "1", "2", "3", "4", "5"}, {" 1  2  3  4  5 ", "  ", " otvet  20 "}},
        SolverCase{"oddPlacesIgnored", {"3", "-32768", "1", "32767"},
                   {"-32768  1  32767 ", "  ", " otvet  1 "}},
        SolverCase{"sizeOne", {"1", "9"}, {" 9 ", "  ", " otvet  0 "}},
        SolverCase{"largestSum", {"2", "0", "181"}, {" 0  181 ", "  ", " otvet  32761 "}},
        SolverCase{"squareOverflow", {"2", "0", "182"}, {" 0  182 "}, test::kOverflow},
        SolverCase{"sumOverflow", {"4", "0", "150", "0", "110"}, {" 0  150  0  110 "}, test::kOverflow},
        SolverCase{"sizeHundred", test::sizeThen("100", 100, "1"), {test::echoOf(100, " 1 "), "  ", " otvet  50 "}}),
    test::CaseName());

TEST(Task7, SumOverflowLeavesTheEchoLineEnded)
{
    test::ScriptedServices script;
    test::startProgram();
    script.answer({"2", "0", "182"});
    test::solve(8);
    ASSERT_EQ(script.errors.size(), 1);
    // The empty print statement ran before the sum loop failed.
    EXPECT_EQ(test::pageOf(8).surface().lineCount(), 2);
}

// The second sum is 6 * 6 = 36; with the first 16 still in it, it would be 52.
TEST(Task7, SecondRunGoesOnBelow)
{
    // s starts again from 0.
    EXPECT_EQ(test::runTwice(8, {"02", "3", "4"}, {"2", "5", "6"}).printed,
              (QStringList{" 3  4 ", "  ", " otvet  16 ", " 5  6 ", "  ", " otvet  36 "}));
}

}  // namespace
