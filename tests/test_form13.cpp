#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::SolverCase;

constexpr int kForm = 13;
const QString kAnswer = QStringLiteral("           otvet");

class Task12 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task12, PrintsWhatTheListingPrints)
{
    test::expectRun(kForm, GetParam());
}

// Positions 4 to 10 of a fresh page hold 0 and take part in the search.
INSTANTIATE_TEST_SUITE_P(
    Cases, Task12,
    ::testing::Values(
        SolverCase{"nearestLater", {"3", "5", "9", "7", "8"}, {" 5  9  7 ", " 8 ", kAnswer + " 2 "}},
        SolverCase{"unreadZeroWins", {"1", "5", "0"}, {" 5 ", " 0 ", kAnswer + " 2 "}},
        SolverCase{"firstNearestGivesZero", {"3", "8", "1", "2", "8"}, {" 8  1  2 ", " 8 ", kAnswer + " 0 "}},
        SolverCase{"tieTakesLowerPosition", {"3", "20", "11", "5", "8"}, {" 20  11  5 ", " 8 ", kAnswer + " 2 "}},
        SolverCase{"negativeDistances", {"3", "-1", "-9", "-6", "-7"}, {"-1 -9 -6 ", "-7 ", kAnswer + " 3 "}},
        SolverCase{"cancelledNumber", {"1", "4", test::Cancel}, {" 4 "}, test::kTypeMismatch},
        SolverCase{"numberOverflow", {"1", "4", "32768"}, {" 4 "}, test::kOverflow},
        SolverCase{"largestElement", {"1", "32767", "32767"}, {" 32767 ", " 32767 ", kAnswer + " 0 "}},
        SolverCase{"smallestElement", {"1", "-32768", "-1"}, {"-32768 ", "-1 ", kAnswer + " 2 "}},
        // -1 - 32767 is -32768, whose 16-bit absolute value overflows.
        SolverCase{"absOfMinimumOverflows", {"1", "-1", "32767"}, {"-1 ", " 32767 "}, test::kOverflow},
        SolverCase{"differenceOverflows", {"1", "-2", "32767"}, {"-2 ", " 32767 "}, test::kOverflow},
        SolverCase{"overflowInScan", {"2", "0", "-1", "32767"}, {" 0 -1 ", " 32767 "}, test::kOverflow}),
    test::CaseName());

TEST(Task12Run, ComparesOnlyTheFirstTenPositions)
{
    std::vector<test::Answer> answers{"12"};
    for (int p = 1; p <= 10; ++p)
        answers.push_back("100");
    answers.push_back("8");  // equals the number, at position 11
    answers.push_back("50");
    answers.push_back("8");
    test::expectRun(kForm, {"size12", answers,
                            {" 100  100  100  100  100  100  100  100  100  100  8  50 ", " 8 ", kAnswer + " 0 "}});
}

TEST(Task12Run, SecondRunKeepsElementsAndPrintPosition)
{
    // The unread zeros at 5 to 10 win the first run; in the second, positions
    // 3 and 4 still hold 32 and 33 from the first.
    EXPECT_EQ(test::runTwice(kForm, {"4", "30", "31", "32", "33", "0"}, {"2", "40", "41", "33"}).printed,
              (QStringList{" 30  31  32  33 ", " 0 ", kAnswer + " 5 ", " 40  41 ", " 33 ", kAnswer + " 4 "}));

    // The number typed last is the next default.
    test::ScriptedServices script;
    script.answer({"0", "1"});
    test::solve(kForm);
    ASSERT_EQ(script.prompts.size(), 2u);
    EXPECT_EQ(script.prompts[0].defaultText, QStringLiteral("2"));
    EXPECT_EQ(script.prompts[1].defaultText, QStringLiteral("33"));
}

}  // namespace
