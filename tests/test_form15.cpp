#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::SolverCase;

constexpr int kForm = 15;

// A size and its elements first..last as typed, and the echo line they give.
struct Run {
    std::vector<test::Answer> answers;
    QString echo;
};

Run counting(int size, int first)
{
    Run r{{QString::number(size)}, {}};
    QList<int> values;
    for (int v = first; v < first + std::min(size, 100); ++v) {
        r.answers.emplace_back(QString::number(v));
        values << v;
    }
    r.echo = test::echoOf(values);
    return r;
}

SolverCase longRun(const char* name, int size, int first, QStringList after, QString error)
{
    Run r = counting(size, first);
    after.prepend(r.echo);
    return SolverCase{name, r.answers, after, error};
}

class Task14 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task14, PrintsWhatTheListingPrints)
{
    test::expectRun(kForm, GetParam());
}

// On a fresh page a(n + 1) is 0, and the last comparison sets a(n) against it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Task14,
    ::testing::Values(
        SolverCase{"ascending", {"3", "1", "2", "3"}, {" 1  2  3 ", "da"}},
        SolverCase{"negativesBelowTheZeroAfter", {"3", "-3", "-2", "-1"}, {"-3 -2 -1 ", "net"}},
        SolverCase{"equalNeighboursDoNotCount", {"3", "1", "1", "2"}, {" 1  1  2 ", "net"}},
        SolverCase{"descending", {"3", "3", "2", "1"}, {" 3  2  1 ", "net"}},
        SolverCase{"onePositive", {"1", "5"}, {" 5 ", "da"}},
        SolverCase{"oneNegative", {"1", "-5"}, {"-5 ", "net"}},
        SolverCase{"sizeWithBlanks", {" 2 ", "1", "2"}, {" 1  2 ", "da"}},
        longRun("size99ReadsA100", 99, -99, {"net"}, {}),
        longRun("size99Ascending", 99, 1, {"da"}, {}),
        longRun("size100ReadsA101", 100, 1, {}, test::kIndexOutOfRange),
        SolverCase{"elementLimits", {"2", "-32768", "32767"}, {"-32768  32767 ", "da"}}),
    test::CaseName());

// The second run's last comparison reads the 9 that the first run left at a(4).
TEST(Task14, SecondRunComparesWithAnEarlierElement)
{
    EXPECT_EQ(test::runTwice(kForm, {"4", "1", "2", "3", "9"}, {"3", "3", "1", "2"}).printed,
              (QStringList{" 1  2  3  9 ", "da", " 3  1  2 ", "da"}));
}

}  // namespace
