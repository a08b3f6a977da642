/*
 * Checks that form 6 finds the greatest distance between the positions of two equal elements. A
 * run types the size and elements and expects the echo line and one number. The helper run derives
 * the answers and the echo from one list, so a case needs only its elements and the distance.
 * Without an equal pair the answer is 1.
 */
#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::SolverCase;

// The size, then the elements, as typed.
std::vector<test::Answer> typed(const QString& size, const QList<int>& elements)
{
    std::vector<test::Answer> answers{test::Answer(size)};
    for (int e : elements)
        answers.emplace_back(QString::number(e));
    return answers;
}

SolverCase run(const char* name, const QList<int>& elements, int answer)
{
    // Taking the size from the list keeps it in step with the elements typed after it.
    return SolverCase{name, typed(QString::number(elements.size()), elements),
                      {test::echoOf(elements), QStringLiteral(" %1 ").arg(answer)}};
}

// 100 different elements but for the first and the last.
QList<int> hundred()
{
    QList<int> e;
    // The value 1 stands at positions 1 and 100, the only equal pair, so the distance is 99.
    for (int k = 1; k <= 100; ++k)
        e << (k == 100 ? 1 : k);
    return e;
}

class Task5 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task5, PrintsTheGreatestDistance)
{
    test::expectRun(6, GetParam());
}

// In laterPairFarther the 3s are 2 apart and the 8s at positions 2 and 5 are 3 apart, so a later
// pair can win. In fartherPairFirst the 2s must not replace the 3 already found.
INSTANTIATE_TEST_SUITE_P(
    Distances, Task5,
    ::testing::Values(
        run("oneApart", {5, 7, 5}, 2),
        run("ends", {1, 2, 1, 2, 1}, 4),
        run("neighboursOnly", {4, 4, 9}, 1),
        run("allDifferent", {100, 120, 150, 101}, 1),
        run("laterPairFarther", {3, 8, 3, 8, 8}, 3),
        run("fartherPairFirst", {1, 2, 2, 1}, 3),
        run("negatives", {-5, 0, -5}, 2),
        run("extremes", {32767, -32768, 32767}, 2),
        run("single", {7}, 1),
        run("hundred", hundred(), 99)),
    test::CaseName());

INSTANTIATE_TEST_SUITE_P(
    Sizes, Task5,
    ::testing::Values(
        // The variant loops read the typed size with its fraction: 3.5 runs 1 to 3.
        SolverCase{"fraction", {"3.5", "6", "1", "6"}, {" 6  1  6 ", " 2 "}}),
    test::CaseName());

// The second answer of 1 is smaller than the first, so a maximum kept between runs would show as
// 2.
TEST(Task5Runs, SecondRunGoesOnBelow)
{
    EXPECT_EQ(test::runTwice(6, {"03", "4", "9", "4"}, {"03", "1", "1", "2"}).printed,
              (QStringList{" 4  9  4 ", " 2 ", " 1  1  2 ", " 1 "}));
}

}  // namespace
