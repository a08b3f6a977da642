/*
 * Runs scripted answers, a size and then the elements, through the form 10 solver and compares the
 * printed lines: an echo of the elements, then the answer. The expected answers follow one rule:
 * start from a(1), and let a later element replace it only if it lies in the range and is larger.
 * Rows valid for forms 10 and 11 alike are built once per form; the rest run on form 10, some
 * twice to see what the array keeps.
 */
#include "support.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using test::SolverCase;

// Tasks 9 and 10 share one solver (ArticlePage) and differ in the lowest
// year their range takes: the rows the two pages meet alike run on both.
struct ArticleCase {
    int form;
    SolverCase run;
};

// GoogleTest finds this overload by argument-dependent lookup and names the form and row in a
// failure.
void PrintTo(const ArticleCase& c, std::ostream* os) { *os << "Form" << c.form << ' ' << c.run.name; }

std::vector<ArticleCase> bothPages()
{
    std::vector<ArticleCase> cases;
    for (const auto& [form, lowest] : {std::pair{10, 1500}, std::pair{11, 1600}}) {
        const QString at = QString::number(lowest), below = QString::number(lowest - 1);
        // Both ends of the range count: form 11 takes 1600 but not 1599, and either form takes
        // 1800 but not 1801. A first element outside the range still stands, so 1900 beats 1700
        // and 1800.
        const SolverCase rows[] = {
            {"overLimitSkipped", {"4", "1600", "1700", "1850", "1750"},
             {" 1600  1700  1850  1750 ", "       otwet 1750 "}},
            {"firstTakenUntested", {"3", "1900", "1700", "1800"}, {" 1900  1700  1800 ", "       otwet 1900 "}},
            {"atLowestCounts", {"2", "1000", at}, {" 1000  " + at + ' ', "       otwet " + at + ' '}},
            {"belowLowestDoesNot", {"2", "1000", below}, {" 1000  " + below + ' ', "       otwet 1000 "}},
            {"at1800Counts", {"2", "1000", "1800"}, {" 1000  1800 ", "       otwet 1800 "}},
            {"at1801DoesNot", {"2", "1000", "1801"}, {" 1000  1801 ", "       otwet 1000 "}},
        };
        for (const SolverCase& run : rows)
            cases.push_back({form, run});
    }
    return cases;
}

class Tasks9And10 : public ::testing::TestWithParam<ArticleCase> {};

TEST_P(Tasks9And10, PrintWhatTheListingPrints)
{
    test::expectRun(GetParam().form, GetParam().run);
}

// Both forms reuse the same row names, so the form number keeps the test names unique, as in
// Form10_at1800Counts.
INSTANTIATE_TEST_SUITE_P(BothPages, Tasks9And10, ::testing::ValuesIn(bothPages()), [](const auto& info) {
    return "Form" + std::to_string(info.param.form) + '_' + info.param.run.name;
});

class Task9 : public ::testing::TestWithParam<SolverCase> {};

TEST_P(Task9, PrintsWhatTheListingPrints)
{
    test::expectRun(10, GetParam());
}

// Size 32767 echoes 100 elements before the index error, so no answer line follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, Task9,
    ::testing::Values(
        SolverCase{"lowerBoundIs1500", {"2", "1400", "1550"}, {" 1400  1550 ", "       otwet 1550 "}},
        SolverCase{"negativeFirst", {"2", "-5", "1600"}, {"-5  1600 ", "       otwet 1600 "}},
        SolverCase{"sizeOne", {"1", "2500"}, {" 2500 ", "       otwet 2500 "}},
        SolverCase{"extremesStored", {"2", "-32768", "32767"}, {"-32768  32767 ", "       otwet-32768 "}},
        SolverCase{"size100", test::sizeThen("100", 100, "1700"),
                   {test::echoOf(100, " 1700 "), "       otwet 1700 "}},
        SolverCase{"size32767", test::sizeThen("32767", 100, "1"), {test::echoOf(100, " 1 ")}, test::kIndexOutOfRange}),
    test::CaseName());

TEST(Task9, SecondRunKeepsTheElements)
{
    // The old a(1) is the answer when no element is read.
    EXPECT_EQ(test::runTwice(10, {"2", "1700", "1750"}, {"0"}).printed,
              (QStringList{" 1700  1750 ", "       otwet 1750 ", "", "       otwet 1700 "}));
}

// The first run leaves 1790 at a(3); a scan past size 2 would print it instead of 1550.
TEST(Task9, ElementsPastTheSizeStayOutOfTheScan)
{
    test::ScriptedServices script;
    test::startProgram();
    script.answer({"3", "1500", "1600", "1790"});
    test::solve(10);
    script.answer({"2", "1550", "1510"});
    const QStringList lines = test::solve(10);
    EXPECT_EQ(lines.last(), QStringLiteral("       otwet 1550 "));
}

}  // namespace
