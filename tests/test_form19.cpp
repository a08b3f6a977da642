/*
 * Checks that form 19 prints the sine of a negative element and the cosine of any other, one
 * result per line. Three lines come before the results: the echo, a blanks line and the word line.
 * Most expectations are literal text, so they also fix how many digits a result shows and that a
 * positive one has a leading blank.
 */
#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::Answer;
using test::SolverCase;

constexpr int kForm = 19;

class Task18 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task18, PrintsWhatTheListingPrints)
{
    test::expectRun(kForm, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Task18,
    ::testing::Values(
        // Sine below zero, cosine from zero up; the zero element gives cos 0.
        SolverCase{"sineZeroCosine", {"3", "-1", "0", "2"},
                   {"-1  0  2 ", "  ", "otvet", "-0.841471 ", " 1 ", "-0.4161468 "}},
        SolverCase{"fractionalSize", {"2.5", "1", "-2"}, {" 1 -2 ", "  ", "otvet", " 0.5403023 ", "-0.9092974 "}}),
    test::CaseName());

// The extremes of a 16-bit element, as their results print.
INSTANTIATE_TEST_SUITE_P(
    Extremes, Task18,
    ::testing::Values(
        SolverCase{"sineOfMinus32768", {"1", "-32768"}, {"-32768 ", "  ", "otvet", "-0.9278563 "}},
        SolverCase{"cosineOf32767", {"1", "32767"}, {" 32767 ", "  ", "otvet", " 0.9822633 "}}),
    test::CaseName());

TEST(Task18, HundredElementsGiveHundredResultLines)
{
    test::ScriptedServices script;
    test::startProgram();
    // A hundred zeros all take the cosine branch, and cos 0 prints as a plain 1.
    script.answer(test::sizeThen("100", 100, "0"));
    const QStringList lines = test::solve(kForm);
    // 3 lines before the results and 100 results. Asserting the size first keeps the indexing
    // below within the list.
    ASSERT_EQ(lines.size(), 103);
    EXPECT_EQ(lines[0], test::echoOf(100, " 0 "));
    EXPECT_EQ(lines.mid(3), QStringList(100, " 1 "));
    EXPECT_TRUE(script.errors.isEmpty());
}

// The second run has one element and adds four lines; a result left from the first run would show
// up after its final 1.
TEST(Task18Again, PrintsOnlyTheNewResults)
{
    EXPECT_EQ(test::runTwice(kForm, {"3", "-1", "0", "2"}, {"1", "0"}).printed,
              QStringList({"-1  0  2 ", "  ", "otvet", "-0.841471 ", " 1 ", "-0.4161468 ",
                           " 0 ", "  ", "otvet", " 1 "}));
}

}  // namespace
