#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::SolverCase;

// A run of `count` elements 1, 2, 3, ... typed after the size.
std::vector<test::Answer> sizeAndElements(const char* size, int count)
{
    std::vector<test::Answer> answers{size};
    for (int k = 1; k <= count; ++k)
        answers.push_back(QString::number(k));
    return answers;
}

QList<int> oneTo(int count)
{
    QList<int> values;
    for (int k = 1; k <= count; ++k)
        values << k;
    return values;
}

QStringList fullHundred()
{
    QStringList lines{test::echoOf(oneTo(100)), ""};
    for (int k = 0; k < 100; ++k)
        lines << QStringLiteral(" %1 ").arg(k);
    return lines;
}

class Task2 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task2, PrintsWhatTheListingPrints)
{
    test::expectRun(3, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Task2,
    ::testing::Values(
        SolverCase{"example", {"3", "5", "2", "7"}, {" 5  2  7 ", "", " 3 ", " 0 ", " 5 "}},
        SolverCase{"single", {"1", "9"}, {" 9 ", "", " 0 "}},
        SolverCase{"allEqual", {"3", "4", "4", "4"}, {" 4  4  4 ", "", " 0 ", " 0 ", " 0 "}},
        SolverCase{"negativeMinimum", {"2", "-4", "6"}, {"-4  6 ", "", " 0 ", " 10 "}},
        SolverCase{"minimumLast", {"3", "1", "0", "-1"}, {" 1  0 -1 ", "", " 2 ", " 1 ", " 0 "}},
        SolverCase{"widestSpan", {"2", "-16384", "16383"}, {"-16384  16383 ", "", " 0 ", " 32767 "}},
        SolverCase{"hundred", sizeAndElements("100", 100), fullHundred()},
        // The difference overflows before its line is begun.
        SolverCase{"firstDifferenceOverflows", {"2", "32767", "-1"}, {" 32767 -1 "}, test::kOverflow},
        SolverCase{"secondDifferenceOverflows", {"2", "-32768", "0"}, {"-32768  0 ", "", " 0 "},
                   test::kOverflow}),
    test::CaseName());

// The next run's echo goes on after the last difference; the size prompt
// offers the text typed before.
TEST(Task2Runs, SecondRunContinuesTheOpenLine)
{
    EXPECT_EQ(test::runTwice(3, {"03", "5", "2", "7"}, {"2", "1", "1"}).printed,
              (QStringList{" 5  2  7 ", "", " 3 ", " 0 ", " 5  1  1 ", "", " 0 ", " 0 "}));
}

// A run with no elements only ends the line the previous run left open.
TEST(Task2Runs, EmptyRunClosesTheOpenLine)
{
    test::ScriptedServices script;
    test::startProgram();
    script.answer({"3", "5", "2", "7"});
    test::solve(3);
    script.answer({"0"});
    test::solve(3);
    script.answer({"1", "4"});
    const QStringList lines = test::solve(3);

    EXPECT_EQ(lines, (QStringList{" 5  2  7 ", "", " 3 ", " 0 ", " 5 ", " 4 ", "", " 0 "}));
    EXPECT_TRUE(script.errors.isEmpty());
}

}  // namespace
