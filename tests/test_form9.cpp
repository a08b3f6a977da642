/*
 * Checks that form 9 counts the elements whose distance from x is at most a tolerance. The answers
 * are the size, the elements, x and the tolerance, and the page shows the echo, x as typed, the
 * tolerance as a number and the labelled count. Failing cases show how far the page gets before
 * the error.
 */
#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::Answer;
using test::SolverCase;

const QString kLabel = QStringLiteral("       otvet");

// Lets a case append x and the tolerance to a generated list of elements. The left list is taken
// by value, so the caller's own stays unchanged.
std::vector<Answer> operator+(std::vector<Answer> a, const std::vector<Answer>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class Task8 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task8, PrintsWhatTheListingPrints)
{
    test::expectRun(9, GetParam());
}

// The limit is inclusive: with x 2 and tolerance 1, the elements 1, 2 and 3 all count. A bad x
// fails only after the tolerance has been read and printed, whereas a bad tolerance fails before
// its own line. The comma in 2,5 is read as a decimal sign, so 2 and 3 lie 0.5 away.
INSTANTIATE_TEST_SUITE_P(
    Cases, Task8,
    ::testing::Values(
        SolverCase{"exact", {"3", "1", "2", "3", "2", "0"}, {" 1  2  3 ", "2", " 0 ", kLabel + " 1 "}},
        SolverCase{"toleranceOne", {"3", "1", "2", "3", "2", "1"}, {" 1  2  3 ", "2", " 1 ", kLabel + " 3 "}},
        SolverCase{"fractionExact", {"3", "1", "2", "3", "2.5", "0"},
                   {" 1  2  3 ", "2.5", " 0 ", kLabel + " 0 "}},
        SolverCase{"fractionToleranceOne", {"3", "1", "2", "3", "2,5", "1"},
                   {" 1  2  3 ", "2,5", " 1 ", kLabel + " 2 "}},
        SolverCase{"xPrintedAsTyped", {"2", "7", "9", " 08 ", "1"}, {" 7  9 ", " 08 ", " 1 ", kLabel + " 2 "}},
        SolverCase{"negativeTolerance", {"2", "5", "5", "5", "-1"}, {" 5  5 ", "5", "-1 ", kLabel + " 0 "}},
        SolverCase{"negativeElements", {"3", "-10", "-7", "-4", "-7", "3"},
                   {"-10 -7 -4 ", "-7", " 3 ", kLabel + " 3 "}},
        SolverCase{"cancelledX", {"1", "4", test::Cancel, "0"}, {" 4 ", "", " 0 "}, test::kTypeMismatch},
        SolverCase{"xNoNumber", {"1", "4", "abc", "0"}, {" 4 ", "abc", " 0 "}, test::kTypeMismatch},
        SolverCase{"cancelledTolerance", {"1", "4", "4", test::Cancel}, {" 4 ", "4"}, test::kTypeMismatch},
        SolverCase{"toleranceLimits", {"2", "32767", "-32768", "0", "-32768"},
                   {" 32767 -32768 ", "0", "-32768 ", kLabel + " 0 "}},
        SolverCase{"toleranceOverflow", {"1", "4", "4", "32768"}, {" 4 ", "4"}, test::kOverflow},
        SolverCase{"sizeHundred", test::sizeThen("100", 100, "3") + std::vector<Answer>{"3", "0"},
                   {test::echoOf(100, " 3 "), "3", " 0 ", kLabel + " 100 "}}),
    test::CaseName());

// In the second run 1 and 9 both lie exactly 4 from 5, giving 2; a count carried over from the
// first run would make it 3.
TEST(Task8, SecondRunGoesOnBelow)
{
    EXPECT_EQ(test::runTwice(9, {"1", "6", "5.5", "1"}, {"2", "1", "9", "5", "4"}).printed,
              (QStringList{" 6 ", "5.5", " 1 ", kLabel + " 1 ", " 1  9 ", "5", " 4 ", kLabel + " 2 "}));
}

}  // namespace
