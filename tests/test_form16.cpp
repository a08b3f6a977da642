/*
 * Checks that form 16 picks out the multiples of three and prints them on one line in their
 * original order. Expected pages are built from the echo line, the word line and the line that
 * copies makes. The cases cover signs, zero and the 16-bit limits, and a double run checks that
 * old copies stay hidden.
 */
#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::SolverCase;

constexpr int kForm = 16;
const QString kBlanks = QStringLiteral("       ");

// Each copy has the blanks in front of it, the first one too; an empty list gives an empty line,
// which noMultiple expects as its third line.
QString copies(const QList<int>& values)
{
    QString line;
    for (int v : values)
        line += kBlanks + test::printed(v);
    return line;
}

// Size 100 of 3, 6, 9, ...: every element is copied.
SolverCase multiplesOfThree(const char* name)
{
    SolverCase c{name, {"100"}, {}};
    QList<int> values;
    for (int i = 1; i <= 100; ++i) {
        values << 3 * i;
        c.answers.emplace_back(QString::number(3 * i));
    }
    // With no element left out, the echo and the copies come from the same list; the largest value
    // is 300.
    c.printed = {test::echoOf(values), "otvet ", copies(values)};
    return c;
}

class Task15 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task15, PrintsWhatTheListingPrints)
{
    test::expectRun(kForm, GetParam());
}

// Zero and negative multiples count: 9, -3, 0 and 12 are copied in worked. In limits 32766 is 3 *
// 10922, while 32767 and -32768 leave remainders.
INSTANTIATE_TEST_SUITE_P(
    Cases, Task15,
    ::testing::Values(
        SolverCase{"worked", {"6", "9", "4", "-3", "0", "7", "12"},
                   {test::echoOf({9, 4, -3, 0, 7, 12}), "otvet ", copies({9, -3, 0, 12})}},
        SolverCase{"noMultiple", {"3", "1", "2", "4"}, {test::echoOf({1, 2, 4}), "otvet ", ""}},
        SolverCase{"negatives", {"4", "-6", "-4", "-5", "-3"},
                   {test::echoOf({-6, -4, -5, -3}), "otvet ", copies({-6, -3})}},
        SolverCase{"limits", {"4", "32766", "-32766", "32767", "-32768"},
                   {test::echoOf({32766, -32766, 32767, -32768}), "otvet ", copies({32766, -32766})}},
        multiplesOfThree("size100FillsB")),
    test::CaseName());

// A run that finds fewer multiples prints only its own, not the copies left in b.
TEST(Task15, SecondRunPrintsOnlyItsOwnCopies)
{
    EXPECT_EQ(test::runTwice(kForm, {"5", "3", "6", "9", "12", "15"}, {"3", "1", "21", "30"}).printed,
              (QStringList{test::echoOf({3, 6, 9, 12, 15}), "otvet ", copies({3, 6, 9, 12, 15}),
                           test::echoOf({1, 21, 30}), "otvet ", copies({21, 30})}));
}

}  // namespace
