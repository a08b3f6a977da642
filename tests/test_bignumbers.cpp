// Numbers typed far beyond (or below) what a double holds, on the pages
// that read them: too large is an overflow naming the range of the variable
// it was meant for, too small is 0, and the message quotes only the start.
#include "support.h"

#include <gtest/gtest.h>

namespace {

using test::Answer;

const QString kOnes = "1" + QString(309, u'0');
const QString kNines = QString(400, u'9');
const QString kSevens = "-" + QString(500, u'7');
const QString kOverE = "1" + QString(400, u'0') + "e-1";
const QString kTiny = "0." + QString(400, u'0') + "1e5";

QString overflow(const QString& shown, const char* range)
{
    return "Переполнение: " + shown + "… — вне диапазона " + QString::fromUtf8(range) + '.';
}

const char* const kInt16 = "от -32768 до 32767";
const char* const kSingle = "чисел одинарной точности: от -3.402823E+38 до 3.402823E+38";
const char* const kDouble = "чисел двойной точности: от -1.79769313486231E+308 до 1.79769313486231E+308";

struct BigCase {
    const char* name;
    int form;
    std::vector<Answer> answers;
    QStringList printed;
    QString error;  // the whole message; empty when none
};

void PrintTo(const BigCase& c, std::ostream* os) { *os << c.name; }

class HugeTypedNumbers : public ::testing::TestWithParam<BigCase> {};

TEST_P(HugeTypedNumbers, OverflowNamesTheTargetOrReadsAsZero)
{
    const BigCase& c = GetParam();
    test::ScriptedServices script;
    test::startProgram();
    script.answer(c.answers);
    EXPECT_EQ(test::solve(c.form), c.printed);
    EXPECT_EQ(script.answersLeft(), 0u);
    EXPECT_FALSE(script.unanswered);
    if (c.error.isEmpty())
        EXPECT_TRUE(script.errors.isEmpty()) << script.errors.join(u'\n').toStdString();
    else
        EXPECT_EQ(script.errors, QStringList{c.error});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HugeTypedNumbers,
    ::testing::Values(
        // Task 20: 16-bit elements.
        BigCase{"task20OnesElement", 21, {"2", "5", kOnes}, {" 5 "}, overflow(kOnes.left(40), kInt16)},
        BigCase{"task20NinesElement", 21, {"1", kNines}, {}, overflow(kNines.left(40), kInt16)},
        BigCase{"task20SevensElement", 21, {"1", kSevens}, {}, overflow(kSevens.left(40), kInt16)},
        BigCase{"task20HugeWithNegativeExponent", 21, {"1", kOverE}, {}, overflow(kOverE.left(40), kInt16)},
        BigCase{"task20TinyIsZero", 21, {"2", kTiny, "3"}, {" 0  3 ", "       otvet 2 "}, {}},
        BigCase{"task20Size", 21, {kNines}, {}, overflow(kNines.left(40), kInt16)},
        // Task 2: the size ends a variant loop, read as a double.
        BigCase{"task2OnesSize", 3, {kOnes}, {}, overflow(kOnes.left(40), kDouble)},
        BigCase{"task2SevensSize", 3, {kSevens}, {}, overflow(kSevens.left(40), kDouble)},
        BigCase{"task2TinySizeRunsNothing", 3, {kTiny}, {""}, {}},
        // Task 17: single elements.
        BigCase{"task17SevensElement", 18, {"1", kSevens}, {}, overflow(kSevens.left(40), kSingle)},
        BigCase{"task17NinesElement", 18, {"2", "1.5", kNines}, {" 1.5 "}, overflow(kNines.left(40), kSingle)},
        BigCase{"task17TinyIsZero", 18, {"1", kTiny}, {" 0 ", " otwet   0 "}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
