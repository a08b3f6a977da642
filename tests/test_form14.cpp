/*
 * Checks that form 14 lists every different element with its number of occurrences. The answers
 * start with the size, and the expected page is the echo line, then one blanks line per position,
 * followed by a value and count line where the value is new. The last test runs the form twice to
 * see that counting starts afresh.
 */
#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::SolverCase;

constexpr int kForm = 14;
const QString kBlanks = QStringLiteral("  ");

class Task13 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task13, PrintsWhatTheListingPrints)
{
    test::expectRun(kForm, GetParam());
}

// In mixed, positions 1 and 2 report 5 three times and 3 twice, so positions 3 to 5 leave only
// their blanks lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, Task13,
    ::testing::Values(
        SolverCase{"mixed", {"5", "5", "3", "5", "5", "3"},
                   {" 5  3  5  5  3 ", kBlanks, " 5 \t 3 ", kBlanks, " 3 \t 2 ", kBlanks, kBlanks, kBlanks}},
        SolverCase{"allDifferent", {"3", "-1", "0", "2"},
                   {"-1  0  2 ", kBlanks, "-1 \t 1 ", kBlanks, " 0 \t 1 ", kBlanks, " 2 \t 1 "}},
        SolverCase{"allEqual", {"4", "7", "7", "7", "7"},
                   {" 7  7  7  7 ", kBlanks, " 7 \t 4 ", kBlanks, kBlanks, kBlanks}},
        SolverCase{"sizeOne", {"1", "-32768"}, {"-32768 ", kBlanks, "-32768 \t 1 "}}),
    test::CaseName());

TEST(Task13Run, HundredElementsCountedToTheLast)
{
    std::vector<test::Answer> answers{"100"};
    QList<int> values;
    for (int p = 1; p <= 100; ++p) {
        values << p % 4;
        answers.push_back(QString::number(values.last()));
    }
    QStringList printed{test::echoOf(values)};
    // p % 4 starts 1, 2, 3, 0, so the count lines come in this order of first appearance, each
    // with 100 / 4 = 25.
    for (int v : {1, 2, 3, 0}) {
        printed << kBlanks << QStringLiteral(" %1 \t 25 ").arg(v);
    }
    for (int p = 5; p <= 100; ++p)
        printed << kBlanks;
    test::expectRun(kForm, {"size100", answers, printed});
}

TEST(Task13Run, SecondRunClearsTheMarksOfTheFirst)
{
    // Positions 2 and 3 were marked by the first run; they count again now.
    EXPECT_EQ(test::runTwice(kForm, {"3", "2", "2", "2"}, {"3", "1", "2", "2"}).printed,
              (QStringList{" 2  2  2 ", kBlanks, " 2 \t 3 ", kBlanks, kBlanks,
                           " 1  2  2 ", kBlanks, " 1 \t 1 ", kBlanks, " 2 \t 2 ", kBlanks}));
}

}  // namespace
