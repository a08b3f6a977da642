/*
 * Checks that form 20 prints the square root of a positive element and the square of any other,
 * one result per line. The results follow the echo, a blanks line and the word line. Besides the
 * choice of branch, the cases fix the printed form of large squares, and longer and repeated runs
 * check the number of lines.
 */
#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::SolverCase;

constexpr int kForm = 20;

class Task19 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task19, PrintsWhatTheListingPrints)
{
    test::expectRun(kForm, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Task19,
    ::testing::Values(
        // Root above zero, square from zero down; the zero element squares to 0.
        SolverCase{"rootZeroSquare", {"4", "4", "0", "-3", "2"},
                   {" 4  0 -3  2 ", "  ", "otvet", " 2 ", " 0 ", " 9 ", " 1.414214 "}},
        SolverCase{"fractionalSize", {"2.5", "9", "-1"}, {" 9 -1 ", "  ", "otvet", " 3 ", " 1 "}}),
    test::CaseName());

// The extremes of a 16-bit element, and squares that a single cannot hold
// to the last digit, as their results print.
INSTANTIATE_TEST_SUITE_P(
    Extremes, Task19,
    ::testing::Values(
        SolverCase{"rootOf32767", {"1", "32767"}, {" 32767 ", "  ", "otvet", " 181.0166 "}},
        SolverCase{"squareOfMinus32768", {"1", "-32768"}, {"-32768 ", "  ", "otvet", " 1.073742E+09 "}},
        SolverCase{"squareOfMinus32767", {"1", "-32767"}, {"-32767 ", "  ", "otvet", " 1.073676E+09 "}},
        SolverCase{"squareOfMinus4097", {"1", "-4097"}, {"-4097 ", "  ", "otvet", " 1.678541E+07 "}},
        SolverCase{"squareOfMinus1000", {"1", "-1000"}, {"-1000 ", "  ", "otvet", " 1000000 "}}),
    test::CaseName());

// The elements are the squares 1, 4, ..., 10000, so the roots are exactly 1 to 100 and no rounding
// enters the comparison.
TEST(Task19, SizeOneHundred)
{
    test::ScriptedServices script;
    test::startProgram();
    QStringList answers{"100"};
    QList<int> squares;
    for (int k = 1; k <= 100; ++k) {
        squares << k * k;
        answers << QString::number(squares.last());
    }
    script.answerEach(answers);
    const QStringList lines = test::solve(kForm);
    ASSERT_EQ(lines.size(), 103);
    EXPECT_EQ(lines[0], test::echoOf(squares));
    EXPECT_EQ(lines[3], " 1 ");
    // Three lines precede the results, so the root of element k stands at index k + 2: the last
    // one, 100, at 102.
    EXPECT_EQ(lines[102], " 100 ");
    EXPECT_TRUE(script.errors.isEmpty());
}

// The first run covers both branches, 4 and 1 as roots and 25 as a square; the second adds only
// its own square, 4.
TEST(Task19Again, PrintsOnlyTheNewResults)
{
    EXPECT_EQ(test::runTwice(kForm, {"3", "16", "-5", "1"}, {"1", "-2"}).printed,
              QStringList({" 16 -5  1 ", "  ", "otvet", " 4 ", " 25 ", " 1 ", "-2 ", "  ", "otvet", " 4 "}));
}

}  // namespace
