/*
 * Checks that form 18 counts the elements strictly above the mean. Each case gives the size and
 * elements as typed, and expects the echo line and one answer line. The two helpers build the same
 * run 1, 2, ..., count, once as typed text and once as numbers for the echo.
 */
#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::Answer;
using test::SolverCase;

constexpr int kForm = 18;

// The size, then the elements 1, 2, ..., count.
std::vector<Answer> sizeThenOneTo(const char* size, int count)
{
    std::vector<Answer> answers{size};
    for (int v = 1; v <= count; ++v)
        answers.push_back(QString::number(v));
    return answers;
}

QList<int> oneTo(int count)
{
    QList<int> values;
    for (int v = 1; v <= count; ++v)
        values << v;
    return values;
}

class Task17 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task17, PrintsWhatTheListingPrints)
{
    test::expectRun(kForm, GetParam());
}

// The comparison is strict: in oneAboveMeanOfFour the mean is 16 / 4 = 4 and only 10 passes, while
// equal elements give 0. For 1 to 100 the mean is 50.5, so 51 to 100 make 50.
INSTANTIATE_TEST_SUITE_P(
    Cases, Task17,
    ::testing::Values(
        SolverCase{"oneAboveMeanOfFour", {"4", "1", "2", "3", "10"}, {" 1  2  3  10 ", " otwet   1 "}},
        SolverCase{"allEqual", {"3", "5", "5", "5"}, {" 5  5  5 ", " otwet   0 "}},
        SolverCase{"negatives", {"3", "-1", "-2", "-3"}, {"-1 -2 -3 ", " otwet   1 "}},
        SolverCase{"single", {"1", "7"}, {" 7 ", " otwet   0 "}},
        SolverCase{"fractionsEchoed", {"2", "2.5", "3.5"}, {" 2.5  3.5 ", " otwet   1 "}},
        // A single holds what a 16-bit element could not.
        SolverCase{"beyondSixteenBits", {"2", "32768", "-40000"}, {" 32768 -40000 ", " otwet   1 "}},
        // Two elements are read, and their sum 4.8 is divided by 2.5, not 2:
        // both lie above 1.92 (only 2.6 lies above 2.4).
        SolverCase{"fractionalSizeIsTheDivisor", {"2.5", "2.2", "2.6"}, {" 2.2  2.6 ", " otwet   2 "}},
        SolverCase{"hundred", sizeThenOneTo("100", 100), {test::echoOf(oneTo(100)), " otwet   50 "}}),
    test::CaseName());

// Both the sum and the count must restart. The second mean is 4 / 2 = 2, which only 3 exceeds;
// with the first sum of 16 kept it would be 10 and the answer 0.
TEST(Task17Again, CountsAfresh)
{
    EXPECT_EQ(test::runTwice(kForm, {" 4", "1", "2", "3", "10"}, {"2", "1", "3"}).printed,
              QStringList({" 1  2  3  10 ", " otwet   1 ", " 1  3 ", " otwet   1 "}));
}

}  // namespace
