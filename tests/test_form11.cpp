#include "support.h"

#include "pages/taskpage.h"

#include <gtest/gtest.h>

namespace {

using test::SolverCase;

// The rows task 9 meets alike run on both pages (test_form10.cpp).
class Task10 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task10, PrintsWhatTheListingPrints)
{
    test::expectRun(11, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Task10,
    ::testing::Values(
        // 1550 lies below this page's range; a(1) stays although it lies outside too.
        SolverCase{"lowerBoundIs1600", {"2", "1400", "1550"}, {" 1400  1550 ", "       otwet 1400 "}},
        SolverCase{"firstOutsideKept", {"2", "1550", "1520"}, {" 1550  1520 ", "       otwet 1550 "}},
        SolverCase{"sizeOne", {"1", "1200"}, {" 1200 ", "       otwet 1200 "}}),
    test::CaseName());

TEST(Task10, SecondRunKeepsTheElements)
{
    // A size of -1 reads no elements, so the echo line is blank and the answer is 1700, still held
    // in a(1), not the larger 1750 at position 2.
    EXPECT_EQ(test::runTwice(11, {"2", "1700", "1750"}, {"-1"}).printed,
              (QStringList{" 1700  1750 ", "       otwet 1750 ", "", "       otwet 1700 "}));
}

// The twin page keeps its own variables and array.
TEST(Task10, RunOnTask9LeavesThisPageAlone)
{
    test::ScriptedServices script;
    test::startProgram();
    script.answer({"1", "1700"});
    test::solve(10);
    test::click(10, pages::menuButtonName(10));
    script.answer({"0"});
    const QStringList lines = test::solve(11);

    // The script records prompts from both pages: form 10's size and element, then form 11's size.
    // A default of 0 rather than 1, and an answer of 0 rather than 1700, show that neither value
    // crossed over.
    ASSERT_EQ(script.prompts.size(), 3u);
    EXPECT_EQ(script.prompts[2].defaultText, QStringLiteral("0"));
    EXPECT_EQ(lines, (QStringList{"", "       otwet 0 "}));
}

}  // namespace
