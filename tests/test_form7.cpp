/*
 * Checks that form 7 reports the positions of elements from 40 to 50, both ends included. After
 * the echo line each position gives a blanks line, followed by its number if the element
 * qualifies. The last line is the loop counter after its end, one more than the size. Other tests
 * cover a full array, a second run and the default of the size prompt.
 */
#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::Answer;
using test::SolverCase;

const QString kBlanks = QStringLiteral("          ");

class Task6 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task6, PrintsWhatTheListingPrints)
{
    test::expectRun(7, GetParam());
}

// In worked, 45 and 50 qualify at positions 1 and 3, and the closing 4 is the counter, not a
// position.
INSTANTIATE_TEST_SUITE_P(
    Cases, Task6,
    ::testing::Values(
        SolverCase{"worked", {"3", "45", "30", "50"},
                   {" 45  30  50 ", kBlanks, " 1 ", kBlanks, kBlanks, " 3 ", " 4 "}},
        SolverCase{"rangeEnds", {"4", "39", "40", "50", "51"},
                   {" 39  40  50  51 ", kBlanks, kBlanks, " 2 ", kBlanks, " 3 ", kBlanks, " 5 "}},
        SolverCase{"singleForty", {"1", "40"}, {" 40 ", kBlanks, " 1 ", " 2 "}}),
    test::CaseName());

TEST(Task6, SizeHundredReportsEveryPositionThenTheCounter)
{
    std::vector<Answer> answers{Answer("100")};
    // Starts with one empty line that the loop extends into the echo, while the position lines
    // gather in tail to follow it.
    QStringList expected{QString()};
    QStringList tail;
    for (int k = 1; k <= 100; ++k) {
        const int value = 35 + k % 20;  // 35 to 54, both ends of the range included
        answers.push_back(Answer(QString::number(value)));
        expected[0] += QStringLiteral(" %1 ").arg(value);
        tail << kBlanks;
        if (value >= 40 && value <= 50)
            tail << QStringLiteral(" %1 ").arg(k);
    }
    tail << QStringLiteral(" 101 ");
    test::expectRun(7, SolverCase{"sizeHundred", answers, expected + tail});
}

TEST(Task6, SecondRunGoesOnBelow)
{
    EXPECT_EQ(test::runTwice(7, {"2", "40", "60"}, {"1", "50"}).printed,
              (QStringList{" 40  60 ", kBlanks, " 1 ", kBlanks, " 3 ", " 50 ", kBlanks, " 1 ", " 2 "}));
}

TEST(Task6, SizeIsKeptAsANumber)
{
    // The size is converted at once, so the next default is its number,
    // not the text as typed.
    test::ScriptedServices script;
    test::startProgram();
    script.answer({" 01 ", "44"});
    test::solve(7);
    // Size 0 asks for no elements, so the three prompts are size, element, size, and index 2 is
    // the second size prompt.
    script.answer({"0"});
    test::solve(7);
    ASSERT_EQ(script.prompts.size(), 3u);
    EXPECT_EQ(script.prompts[2].defaultText, QStringLiteral("1"));
}

}  // namespace
