#include "support.h"

#include "pages/taskpage.h"

#include <gtest/gtest.h>

namespace {

using test::Answer;
using test::SolverCase;

constexpr int kForm = 21;

class Task20 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task20, PrintsWhatTheListingPrints)
{
    test::expectRun(kForm, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Task20,
    ::testing::Values(
        SolverCase{"distinct", {"5", "1", "2", "3", "4", "5"}, {" 1  2  3  4  5 ", "       otvet 5 "}},
        SolverCase{"allEqual", test::sizeThen("5", 5, "7"), {test::echoOf(5, " 7 "), "       otvet 5 "}},
        SolverCase{"extremes", {"2", "32767", "-32768"}, {" 32767 -32768 ", "       otvet 2 "}},
        SolverCase{"hundred", test::sizeThen("100", 100, "7"), {test::echoOf(100, " 7 "), "       otvet 100 "}}),
    test::CaseName());

TEST(Task20Again, SizePromptStartsEmptyEveryRun)
{
    test::ScriptedServices script;
    test::startProgram();
    script.answer({"2", "4", "4"});
    test::solve(kForm);

    test::click(kForm, pages::menuButtonName(kForm));
    test::openTask(kForm);

    script.answer({"1", "9"});
    const QStringList lines = test::solve(kForm);
    ASSERT_EQ(script.prompts.size(), 5u);
    EXPECT_EQ(script.prompts[3].text, QStringLiteral("Введите размер массива"));
    EXPECT_EQ(script.prompts[3].defaultText, "");
    EXPECT_EQ(lines, QStringList({" 4  4 ", "       otvet 2 ", " 9 ", "       otvet 1 "}));
    EXPECT_TRUE(script.errors.isEmpty());
}

}  // namespace
