#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::SolverCase;

constexpr int kForm = 17;

// Size 100 of 1 to 100: the echo line, then 100 lines down to 1.
SolverCase hundred(const char* name)
{
    SolverCase c{name, {"100"}, {}};
    QList<int> values;
    QStringList backwards;
    for (int v = 1; v <= 100; ++v) {
        c.answers.emplace_back(QString::number(v));
        values << v;
        backwards.prepend(test::printed(v));
    }
    c.printed = QStringList{test::echoOf(values)} + backwards;
    return c;
}

class Task16 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task16, PrintsWhatTheListingPrints)
{
    test::expectRun(kForm, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Task16,
    ::testing::Values(
        SolverCase{"three", {"3", "5", "6", "7"}, {" 5  6  7 ", " 7 ", " 6 ", " 5 "}},
        SolverCase{"one", {"1", "4"}, {" 4 ", " 4 "}},
        SolverCase{"roundedSize", {"2.5", "8", "9"}, {" 8  9 ", " 9 ", " 8 "}},
        SolverCase{"limits", {"2", "-32768", "32767"}, {"-32768  32767 ", " 32767 ", "-32768 "}},
        hundred("size100")),
    test::CaseName());

// The size is kept as a number: "0" before any run, then the last size
// (rounded as the conversion rounds it); a shorter run prints only its own.
TEST(Task16, SecondRunGoesOnBelow)
{
    EXPECT_EQ(test::runTwice(kForm, {"3.5", "1", "2", "3", "4"}, {"2", "8", "9"}).printed,
              (QStringList{" 1  2  3  4 ", " 4 ", " 3 ", " 2 ", " 1 ", " 8  9 ", " 9 ", " 8 "}));
}

// A failed size conversion stores nothing: the next prompt offers the old size.
TEST(Task16, OverflowingSizeKeepsTheOldOne)
{
    test::ScriptedServices script;
    test::startProgram();
    script.answer({"1", "6"});
    test::solve(kForm);
    script.answer({"40000"});
    test::solve(kForm);
    script.answer({"0"});
    const QStringList lines = test::solve(kForm);

    ASSERT_EQ(script.prompts.size(), 4u);
    EXPECT_EQ(script.prompts[2].defaultText, QStringLiteral("1"));
    EXPECT_EQ(script.prompts[3].defaultText, QStringLiteral("1"));
    EXPECT_EQ(lines, (QStringList{" 6 ", " 6 ", ""}));
    ASSERT_EQ(script.errors.size(), 1);
    EXPECT_TRUE(script.errors[0].startsWith(test::kOverflow));
}

}  // namespace
