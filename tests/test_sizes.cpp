// The size and element cases that every page with a size prompt meets,
// typed answers -> lines printed, error kind: those that differ only by the
// page come from the one table of those pages, the others are a row per
// page and case; and the prompts of every page's second run. The cases a
// page has on its own, and what its second run prints, stay in its own
// test file.
#include "support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using test::Answer;
using test::Cancel;
using test::kIndexOutOfRange;
using test::kOverflow;
using test::kTypeMismatch;

// One row of the table: the number of the page to run, and the typed answers with the lines and
// error expected from them.
struct SizeCase {
    int form;
    test::SolverCase run;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of
// SizeCase. Failure messages then name the page and the case instead of dumping bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << "Form" << c.form << ' ' << c.run.name; }

// Builds names such as Form2_cancelledSize. GoogleTest wants them unique and made of letters,
// digits and underscores, so a page may have each case name only once, and a case name may hold no
// blank or hyphen.
struct SizeCaseName {
    template <class Info>
    std::string operator()(const Info& info) const
    {
        return "Form" + std::to_string(info.param.form) + '_' + info.param.run.name;
    }
};

// Size 101 with these hundred elements, echoed before the index error.
SizeCase overHundred(int form, const QList<int>& elements)
{
    // The size is the first answer and the loop appends the elements after it, 101 answers in all.
    // No answer is supplied for element 101, because the index error is expected before its
    // prompt. The one printed line expected is the echo of the full hundred.
    test::SolverCase run{"size101", {Answer("101")}, {test::echoOf(elements)}, kIndexOutOfRange};
    for (int e : elements)
        run.answers.push_back(Answer(QString::number(e)));
    return {form, run};
}

// The hundred elements first, first + step, ...
QList<int> hundred(int first, int step)
{
    // hundred(3, 3) gives 3, 6, ... 300. Choose first and step so that the last value, first + 99
    // * step, still fits 16 bits; otherwise the run would end in an overflow before it reaches the
    // index error.
    QList<int> elements;
    for (int k = 0; k < 100; ++k)
        elements << first + k * step;
    return elements;
}

// The parentheses matter: they ask for a hundred copies of the element, while braces would make a
// list of two numbers, 100 and the element.
QList<int> hundredTimes(int element) { return QList<int>(100, element); }

// The pages with a size prompt, each with the hundred elements its size-101
// run types.
struct SizedPage {
    int form;
    QList<int> hundred;
};

std::vector<SizedPage> sizedPages()
{
    QList<int> modFifty, firstAgainLast, squares;
    for (int k = 1; k <= 100; ++k) {
        modFifty << k % 50;
        firstAgainLast << (k == 100 ? 1 : k);
        squares << k * k;
    }
    return {
        {2, modFifty},
        {3, hundred(1, 1)},
        {6, firstAgainLast},
        {7, hundredTimes(45)},
        {8, hundredTimes(1)},
        {9, hundredTimes(3)},
        {10, hundredTimes(1700)},
        {11, hundredTimes(1650)},
        {12, hundredTimes(-3)},
        {13, hundredTimes(1)},
        {14, hundredTimes(2)},
        {15, hundred(1, 1)},
        {16, hundred(3, 3)},
        {17, hundred(1, 1)},
        {18, hundred(1, 1)},
        {19, hundredTimes(0)},
        {20, squares},
        {21, hundredTimes(7)},
    };
}

std::vector<SizeCase> cases()
{
    std::vector<SizeCase> cases;
    for (const SizedPage& page : sizedPages()) {
        // Cancel stores the empty text, which is no number: nothing is printed.
        cases.push_back({page.form, {"cancelledSize", {Cancel}, {}, kTypeMismatch}});
        // A size that is no number.
        cases.push_back({page.form, {"sizeNoNumber", {"abc"}, {}, kTypeMismatch}});
        // Size 101 reads a hundred elements, then a(101) is out of range.
        cases.push_back(overHundred(page.form, page.hundred));
    }
    const std::vector<SizeCase> ownRows = {
        // A size beyond 16 bits (beyond a single on Form18, whose size is a single).
        {2, {"sizeOverflow", {"40000"}, {}, kOverflow}},
        {7, {"sizeOverflow", {"32768"}, {}, kOverflow}},
        {10, {"sizeOverflow", {"32768"}, {}, kOverflow}},
        {11, {"sizeOverflow", {"-32769"}, {}, kOverflow}},
        {12, {"sizeOverflow", {"40000"}, {}, kOverflow}},
        {14, {"sizeOverflow", {"32768"}, {}, kOverflow}},
        {15, {"sizeOverflow", {"32768"}, {}, kOverflow}},
        {17, {"sizeOverflow", {"40000"}, {}, kOverflow}},
        {18, {"sizeOverflow", {"1e39"}, {}, kOverflow}},
        {21, {"sizeOverflow", {"32768"}, {}, kOverflow}},

        // Size 0 reads no element: an empty echo line, then what the page
        // prints for no elements.
        {2, {"sizeZero", {"0"}, {"", "otwet 0 "}}},
        {3, {"sizeZero", {"0"}, {""}}},
        {6, {"sizeZero", {"0"}, {"", " 1 "}}},
        {7, {"sizeZero", {"0"}, {"", " 1 "}}},
        {8, {"sizeZero", {"0"}, {"", "  ", " otvet  0 "}}},
        {9, {"sizeZero", {"0", "abc", "5"}, {"", "abc", " 5 ", "       otvet 0 "}}},
        {10, {"sizeZero", {"0"}, {"", "       otwet 0 "}}},
        {11, {"sizeZero", {"0"}, {"", "       otwet 0 "}}},
        {12, {"sizeZero", {"0"}, {"", "                otwet   0 "}}},
        {13, {"sizeZero", {"0", "3"}, {"", " 3 ", "           otvet 0 "}}},
        {14, {"sizeZero", {"0"}, {""}}},
        {15, {"sizeZero", {"0"}, {"", "net"}}},
        {16, {"sizeZero", {"0"}, {"", "otvet ", ""}}},
        {17, {"sizeZero", {"0"}, {""}}},
        {18, {"sizeZero", {"0"}, {"", " otwet   0 "}}},
        {19, {"sizeZero", {"0"}, {"", "  ", "otvet"}}},
        {20, {"sizeZero", {"0"}, {"", "  ", "otvet"}}},
        {21, {"sizeZero", {"0"}, {"", "       otvet 0 "}}},

        // A negative size prints as size 0 does.
        {2, {"sizeNegative", {"-3"}, {"", "otwet 0 "}}},
        {3, {"sizeNegative", {"-3"}, {""}}},
        {6, {"sizeNegative", {"-3"}, {"", " 1 "}}},
        {7, {"sizeNegative", {"-7"}, {"", " 1 "}}},
        {8, {"sizeNegative", {"-3"}, {"", "  ", " otvet  0 "}}},
        {10, {"sizeNegative", {"-3"}, {"", "       otwet 0 "}}},
        {13, {"sizeNegative", {"-2", "0"}, {"", " 0 ", "           otvet 0 "}}},
        {14, {"sizeNegative", {"-3"}, {""}}},
        {15, {"sizeNegative", {"-2"}, {"", "net"}}},
        {16, {"sizeNegative", {"-4"}, {"", "otvet ", ""}}},
        {17, {"sizeNegative", {"-3"}, {""}}},
        {18, {"sizeNegative", {"-3"}, {"", " otwet   0 "}}},
        {19, {"sizeNegative", {"-1"}, {"", "  ", "otvet"}}},
        {20, {"sizeNegative", {"-2"}, {"", "  ", "otvet"}}},
        {21, {"sizeNegative", {"-2"}, {"", "       otvet 0 "}}},

        // Cancel at an element: the elements before it stay echoed.
        {2, {"cancelledElement", {"3", "1", Cancel}, {" 1 "}, kTypeMismatch}},
        {3, {"cancelledElement", {"3", "4", Cancel}, {" 4 "}, kTypeMismatch}},
        {6, {"cancelledElement", {"4", "5", "7", Cancel}, {" 5  7 "}, kTypeMismatch}},
        {8, {"cancelledElement", {"2", "5", Cancel}, {" 5 "}, kTypeMismatch}},
        {9, {"cancelledElement", {"2", "4", Cancel}, {" 4 "}, kTypeMismatch}},
        {10, {"cancelledElement", {"3", "1700", Cancel}, {" 1700 "}, kTypeMismatch}},
        {12, {"cancelledElement", {"2", "-1", Cancel}, {"-1 "}, kTypeMismatch}},
        {13, {"cancelledElement", {"2", "4", Cancel}, {" 4 "}, kTypeMismatch}},
        {14, {"cancelledElement", {"3", "1", Cancel}, {" 1 "}, kTypeMismatch}},
        {15, {"cancelledElement", {"3", "4", Cancel}, {" 4 "}, kTypeMismatch}},
        {16, {"cancelledElement", {"5", "1", "2", Cancel}, {" 1  2 "}, kTypeMismatch}},
        {17, {"cancelledElement", {"3", "1", Cancel}, {" 1 "}, kTypeMismatch}},
        {18, {"cancelledElement", {"3", "1", "2", Cancel}, {" 1  2 "}, kTypeMismatch}},
        {19, {"cancelledElement", {"3", "1", "2", Cancel}, {" 1  2 "}, kTypeMismatch}},
        {20, {"cancelledElement", {"3", "1", "2", Cancel}, {" 1  2 "}, kTypeMismatch}},
        {21, {"cancelledElement", {"3", "1", "2", Cancel}, {" 1  2 "}, kTypeMismatch}},

        // An element that is no number.
        {6, {"elementNoNumber", {"2", "4", "x1"}, {" 4 "}, kTypeMismatch}},
        {7, {"elementNoNumber", {"3", "41", "abc"}, {" 41 "}, kTypeMismatch}},
        {11, {"elementNoNumber", {"2", "1700", "abc"}, {" 1700 "}, kTypeMismatch}},
        {14, {"elementNoNumber", {"3", "1", "abc"}, {" 1 "}, kTypeMismatch}},
        {15, {"elementNoNumber", {"2", "abc"}, {}, kTypeMismatch}},
        {18, {"elementNoNumber", {"2", "abc"}, {}, kTypeMismatch}},

        // An element beyond 16 bits (beyond a single on Form18).
        {2, {"elementOverflow", {"2", "5", "32768"}, {" 5 "}, kOverflow}},
        {3, {"elementOverflow", {"2", "5", "32768"}, {" 5 "}, kOverflow}},
        {6, {"elementOverflow", {"3", "1", "32768"}, {" 1 "}, kOverflow}},
        {7, {"elementOverflow", {"3", "-32768", "32768"}, {"-32768 "}, kOverflow}},
        {8, {"elementOverflow", {"2", "5", "32768"}, {" 5 "}, kOverflow}},
        {9, {"elementOverflow", {"2", "4", "32768"}, {" 4 "}, kOverflow}},
        {10, {"elementOverflow", {"2", "1700", "32768"}, {" 1700 "}, kOverflow}},
        {11, {"elementOverflow", {"2", "32767", "32768"}, {" 32767 "}, kOverflow}},
        {12, {"elementOverflow", {"2", "-32769"}, {}, kOverflow}},
        {14, {"elementOverflow", {"3", "32767", "32768"}, {" 32767 "}, kOverflow}},
        {15, {"elementOverflow", {"2", "7", "32768"}, {" 7 "}, kOverflow}},
        {16, {"elementOverflow", {"2", "3", "32768"}, {" 3 "}, kOverflow}},
        {17, {"elementOverflow", {"2", "1", "32768"}, {" 1 "}, kOverflow}},
        {18, {"elementOverflow", {"2", "1.5", "1e39"}, {" 1.5 "}, kOverflow}},
        {19, {"elementOverflow", {"2", "-32769"}, {}, kOverflow}},
        {20, {"elementOverflow", {"2", "5", "32768"}, {" 5 "}, kOverflow}},
        {21, {"elementOverflow", {"3", "1", "32768"}, {" 1 "}, kOverflow}},
    };
    cases.insert(cases.end(), ownRows.begin(), ownRows.end());
    return cases;
}

// Adds nothing to the GoogleTest base; it exists to tie this suite to SizeCase, as a suite has one
// parameter type.
class SizesAndElements : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SizesAndElements, PrintWhatTheListingPrints)
{
    // The row goes to the helper whole, so the answers, the lines and the error are judged there,
    // and a new case needs only a new row.
    test::expectRun(GetParam().form, GetParam().run);
}

// The full name of a test is put together from these parts, for example
// EveryPage/SizesAndElements.PrintWhatTheListingPrints/Form2_cancelledSize, which is what a filter
// has to match.
INSTANTIATE_TEST_SUITE_P(EveryPage, SizesAndElements, ::testing::ValuesIn(cases()), SizeCaseName());

// A second run, after a visit to the menu: the prompts it shows, each
// offering what the page kept of the first run (the size as typed, as a
// number, or nothing). The first run's prompts are the table of
// test_prompts.cpp.
struct SecondRunCase {
    int form;
    // Typed answers in the order of the prompts. The second list needs one answer for each entry
    // of prompts: Form2 answers "2", "1", "1" to the size prompt and two element prompts.
    std::vector<Answer> first, second;
    // Lists what is shown, not what is typed: the default text in each entry comes from the first
    // run.
    std::vector<test::Prompt> prompts;  // of the second run
};

// The page number is enough to find the row, since this table has one row for a page.
void PrintTo(const SecondRunCase& c, std::ostream* os) { *os << "Form" << c.form; }

// A prompt with no text, no title and nothing offered. Pages that ask for elements with a text of
// their own pass another prompt to sizeOffering.
const test::Prompt kElement{"", "", ""};

// The size prompt offering `size`, then `count` element prompts.
std::vector<test::Prompt> sizeOffering(const QString& size, int count, const test::Prompt& element = kElement)
{
    // sizeOffering("03", 2) gives three prompts: the size prompt with "03" in its field, then two
    // blank ones. The count follows from the second run's size, while the offered text follows
    // from the first run.
    std::vector<test::Prompt> prompts{{test::kSizePrompt, "", size}};
    // A count of 0 adds nothing, which serves the rows whose second size is 0 or -1. The count
    // must not be negative itself, because the cast would turn it into a huge number.
    prompts.insert(prompts.end(), size_t(count), element);
    return prompts;
}

std::vector<SecondRunCase> secondRuns()
{
    // For the pages that ask for their elements with a text: Form9 and Form14.
    const test::Prompt set{test::kSetPrompt, "", ""};
    // A row reads: page, first answers, second answers, prompts of the second run. The two sizes
    // differ in most rows so that an offer of the wrong one shows: Form2 types "03" and then "2",
    // and must offer "03" with its zero. Form18 keeps even the blank in " 4". Form21 must offer
    // nothing although its first size was 2. On Form13 the last answer of the first run, "0",
    // comes back as the offer of the last prompt, after the two elements that the new size 2 asks
    // for.
    return {
        {2, {"03", "4", "5", "6"}, {"2", "1", "1"}, sizeOffering("03", 2)},
        {3, {"03", "5", "2", "7"}, {"2", "1", "1"}, sizeOffering("03", 2)},
        {4, {"1", "1"}, {"20", "1"}, {kElement, kElement}},
        {5, {"1", "1"}, {"8", "8"}, {kElement, kElement}},
        {6, {"03", "4", "9", "4"}, {"03", "1", "1", "2"}, sizeOffering("03", 3)},
        {7, {"2", "40", "60"}, {"1", "50"}, sizeOffering("2", 1)},
        {8, {"02", "3", "4"}, {"2", "5", "6"}, sizeOffering("02", 2)},
        // The size is local; x and y are kept by the page.
        {9, {"1", "6", "5.5", "1"}, {"2", "1", "9", "5", "4"},
         {{test::kSizePrompt, "", ""}, set, set, {"введите число", "", "5.5"}, {"точность", "", "1"}}},
        {10, {"2", "1700", "1750"}, {"0"}, sizeOffering("2", 0)},
        {11, {"2", "1700", "1750"}, {"-1"}, sizeOffering("2", 0)},
        {12, {"3", "-6", "2", "-4"}, {"0"}, sizeOffering("3", 0)},
        {13, {"4", "30", "31", "32", "33", "0"}, {"2", "40", "41", "33"},
         {{test::kSizePrompt, "", "4"}, kElement, kElement, {"", "", "0"}}},
        {14, {"3", "2", "2", "2"}, {"3", "1", "2", "2"}, sizeOffering("3", 3, set)},
        {15, {"4", "1", "2", "3", "9"}, {"3", "3", "1", "2"}, sizeOffering("4", 3)},
        {16, {"5", "3", "6", "9", "12", "15"}, {"3", "1", "21", "30"}, sizeOffering("5", 3)},
        // 3.5 elements are 4, and 4 is offered.
        {17, {"3.5", "1", "2", "3", "4"}, {"2", "8", "9"}, sizeOffering("4", 2)},
        {18, {" 4", "1", "2", "3", "10"}, {"2", "1", "3"}, sizeOffering(" 4", 2)},
        {19, {"3", "-1", "0", "2"}, {"1", "0"}, sizeOffering("3", 1)},
        {20, {"3", "16", "-5", "1"}, {"1", "-2"}, sizeOffering("3", 1)},
        {21, {"2", "4", "4"}, {"1", "9"}, sizeOffering("", 1)},
    };
}

// A suite of its own, because its parameter is a SecondRunCase and a suite cannot mix parameter
// types.
class SecondRun : public ::testing::TestWithParam<SecondRunCase> {};

TEST_P(SecondRun, AsksAgainOfferingWhatThePageKept)
{
    const SecondRunCase& c = GetParam();
    // Both runs happen inside this call, and what comes back is the prompts of each, kept apart.
    // They are compared afterwards, so a wrong prompt does not cut the run short.
    const test::TwoRuns runs = test::runTwice(c.form, c.first, c.second);
    // Only the title is looked at for the first run, where it must be empty on every prompt.
    for (const test::Prompt& p : runs.first)
        EXPECT_EQ(p.title, "") << "first run";
    // Stops the test when the counts differ, since the loop below indexes both lists by the same
    // k.
    ASSERT_EQ(runs.second.size(), c.prompts.size());
    for (size_t k = 0; k < c.prompts.size(); ++k) {
        // Text, title and default are compared one by one, so a failure tells which of the three
        // is wrong and at which prompt, counted from 0 with the size prompt first where there is
        // one.
        EXPECT_EQ(runs.second[k].text, c.prompts[k].text) << "prompt " << k;
        EXPECT_EQ(runs.second[k].title, c.prompts[k].title) << "prompt " << k;
        EXPECT_EQ(runs.second[k].defaultText, c.prompts[k].defaultText) << "prompt " << k;
    }
}

// The name holds nothing but the page number, so a second row for the same page would clash; it
// would need a case name here, as SizeCaseName has.
INSTANTIATE_TEST_SUITE_P(EveryPage, SecondRun, ::testing::ValuesIn(secondRuns()),
                         [](const auto& info) { return "Form" + std::to_string(info.param.form); });

}  // namespace
