/*
 * Checks that form 2 finds the largest element among positions 3, 10, 17 and so on, in steps of
 * seven. A run types the size and the elements, then expects the echo line and one answer line.
 * The helpers build a month of values and turn a list into typed answers. Position 3 is read even
 * when the size is smaller, which two of the tests rely on.
 */
#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::SolverCase;

constexpr int kForm = 2;

class Task1 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task1, PrintsWhatTheListingPrints)
{
    test::expectRun(kForm, GetParam());
}

QList<int> march()
{
    // 31 days; the Sundays are 3, 10, 17, 24 and 31 March.
    QList<int> t;
    // The Sundays hold -20 + 3 = -17, except the 17th with -2, so the scan must go past its first
    // candidate to find the answer.
    for (int day = 1; day <= 31; ++day)
        t << (day == 17 ? -2 : -20 + day % 7);
    return t;
}

// The size, then the values, as typed.
QStringList typed(const QString& size, const QList<int>& values)
{
    QStringList t{size};
    for (int v : values)
        t << QString::number(v);
    return t;
}

// In ten the scan compares -31 at position 3 with -40 at position 10 and ignores the larger values
// between them. With size 1 on a fresh page a(3) is still 0, hence that answer.
INSTANTIATE_TEST_SUITE_P(
    Cases, Task1,
    ::testing::Values(
        SolverCase{"ten", {"10", "1", "2", "-31", "4", "5", "6", "7", "8", "9", "-40"},
                   {" 1  2 -31  4  5  6  7  8  9 -40 ", "otwet-31 "}},
        SolverCase{"sizeBelowTenIsTheThirdElement", {"5", "9", "8", "-7", "30", "40"},
                   {" 9  8 -7  30  40 ", "otwet-7 "}},
        SolverCase{"sizeOneOnAFreshPage", {"1", "12"}, {" 12 ", "otwet 0 "}},
        SolverCase{"extremeElements", {"3", "32767", "-32768", "32767"}, {" 32767 -32768  32767 ", "otwet 32767 "}}),
    test::CaseName());

TEST(Task1, MarchGivesTheWarmestSunday)
{
    test::ScriptedServices script;
    test::startProgram();
    const QList<int> days = march();
    script.answerEach(typed("31", days));
    EXPECT_EQ(test::solve(kForm), (QStringList{test::echoOf(days), "otwet-2 "}));
}

TEST(Task1, SizeOneHundred)
{
    test::ScriptedServices script;
    test::startProgram();
    QList<int> values;
    // The overall maximum 49 lies at positions 49 and 99, which the scan skips, so an answer of 49
    // would mean that it read every element.
    for (int k = 1; k <= 100; ++k)
        values << k % 50;
    script.answerEach(typed("100", values));
    // The scan reads positions 3, 10, ..., 94, which hold k mod 50: the largest is 45, at 45.
    const QStringList lines = test::solve(kForm);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0], test::echoOf(values));
    EXPECT_EQ(lines[1], "otwet 45 ");
    EXPECT_TRUE(script.errors.isEmpty());
}

TEST(Task1, SecondRunKeepsTheArray)
{
    // A shorter run answers with the a(3) that the first run left.
    EXPECT_EQ(test::runTwice(kForm, {"03", "4", "5", "6"}, {"2", "1", "1"}).printed,
              (QStringList{" 4  5  6 ", "otwet 6 ", " 1  1 ", "otwet 6 "}));
}

}  // namespace
