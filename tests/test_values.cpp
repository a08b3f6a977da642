#include "printers.h"

#include "runtime/errors.h"
#include "runtime/fixedarray.h"
#include "runtime/loops.h"
#include "runtime/value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using rt::ErrorKind;
using rt::Integer;
using rt::Variant;

namespace {

template <class F>
std::optional<ErrorKind> errorOf(F f)
{
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        return e.kind();
    }
    return std::nullopt;
}

struct ReadCase {
    const char* text;
    std::optional<double> number;
};

TEST(NumberReader, ReadsWhatAUserTypes)
{
    const ReadCase cases[] = {
        {" 7 ", 7}, {"2.5", 2.5}, {"2,5", 2.5}, {"3.5", 3.5}, {"-0.5", -0.5}, {"+4", 4}, {"1e3", 1000},
        {"1E-2", 0.01}, {".5", 0.5}, {"5.", 5}, {"32767", 32767}, {"-32768", -32768}, {"\t12\t", 12},
        {"abc", std::nullopt}, {"", std::nullopt}, {"   ", std::nullopt}, {"1.2.3", std::nullopt},
        {"1,2.3", std::nullopt}, {"1 2", std::nullopt}, {"--1", std::nullopt}, {"1e", std::nullopt},
        {"e3", std::nullopt}, {".", std::nullopt}, {"12abc", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(rt::readNumber(QString::fromUtf8(c.text)), c.number) << "'" << c.text << "'";
}

TEST(NumberReader, HugeExponentsAreOverflowNotGarbage)
{
    EXPECT_EQ(rt::readNumber("1e999"), std::numeric_limits<double>::infinity());
    EXPECT_EQ(rt::readNumber("1e-999"), 0.0);
    EXPECT_EQ(errorOf([] { rt::CInt(Variant("1e999")); }), ErrorKind::Overflow);
}

struct ConvertCase {
    const char* text;
    std::optional<int> value;
    std::optional<ErrorKind> error;
};

TEST(Conversion, TextToSixteenBitsRoundsHalfToEvenAndChecksRange)
{
    const ConvertCase cases[] = {
        {" 7 ", 7, {}}, {"2.5", 2, {}}, {"3.5", 4, {}}, {"-2.5", -2, {}}, {"2,6", 3, {}}, {"-0.5", 0, {}},
        {"32767", 32767, {}}, {"-32768", -32768, {}}, {"32767.4", 32767, {}},
        {"32768", {}, ErrorKind::Overflow}, {"-32769", {}, ErrorKind::Overflow},
        {"32767.5", {}, ErrorKind::Overflow}, {"abc", {}, ErrorKind::TypeMismatch},
        {"", {}, ErrorKind::TypeMismatch}, {"1.2.3", {}, ErrorKind::TypeMismatch},
    };
    for (const ConvertCase& c : cases) {
        std::optional<int> got;
        const auto error = errorOf([&] { got = rt::CInt(Variant(c.text)).value(); });
        EXPECT_EQ(got, c.value) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(Conversion, OtherTargets)
{
    EXPECT_EQ(rt::CLng(Variant("40000")), 40000);
    EXPECT_EQ(rt::CLng(Variant(2.5f)), 2);
    EXPECT_EQ(rt::CSng(Variant("2,5")), 2.5f);
    EXPECT_EQ(errorOf([] { rt::CSng(Variant("1e39")); }), ErrorKind::Overflow);
    EXPECT_EQ(rt::CInt(Variant(true)).value(), -1);
    EXPECT_EQ(rt::CInt(Variant()).value(), 0);
    EXPECT_EQ(errorOf([] { rt::CInt(Variant(1e10)); }), ErrorKind::Overflow);
}

TEST(Integer, SumsAndDifferencesAreChecked)
{
    EXPECT_EQ((Integer(32766) + Integer(1)).value(), 32767);
    EXPECT_EQ(errorOf([] { Integer(32767) + Integer(1); }), ErrorKind::Overflow);
    EXPECT_EQ(errorOf([] { Integer(-32768) - Integer(1); }), ErrorKind::Overflow);
    EXPECT_EQ(errorOf([] { rt::Abs(Integer(-32768)); }), ErrorKind::Overflow);
    EXPECT_EQ(rt::Abs(Integer(-5)).value(), 5);
    EXPECT_EQ(rt::Mod(Integer(-7), Integer(3)).value(), -1);
    EXPECT_EQ(rt::Mod(Integer(9), Integer(3)).value(), 0);
}

struct ArithCase {
    const char* what;
    Variant result;
    Variant::Kind kind;
    double value;
};

TEST(VariantArithmetic, KindsAndWidening)
{
    const ArithCase cases[] = {
        {"int16 + int16", Variant(Integer(2)) + Integer(3), Variant::Kind::Int16, 5},
        {"past 16 bits widens", Variant(Integer(32767)) + Integer(1), Variant::Kind::Int32, 32768},
        {"below 16 bits widens", Variant(Integer(-32768)) - Integer(1), Variant::Kind::Int32, -32769},
        {"past 32 bits widens", Variant::fromInt32(2147483647) + Integer(1), Variant::Kind::Double, 2147483648.0},
        {"empty is 0", Variant() + Integer(4), Variant::Kind::Int16, 4},
        {"text is its number", Variant("2.5") - Integer(1), Variant::Kind::Double, 1.5},
        {"text + 0 is a number", Variant("7") + Integer(0), Variant::Kind::Double, 7},
        {"element - text keeps the fraction", Variant(Integer(3)) - Variant("2,5"), Variant::Kind::Double, 0.5},
        {"int16 with single", Variant(Integer(1)) + 0.5f, Variant::Kind::Single, 1.5},
        {"int32 with single", Variant::fromInt32(40000) + 0.5f, Variant::Kind::Double, 40000.5},
        {"anything with double", Variant(Integer(1)) + 0.25, Variant::Kind::Double, 1.25},
        {"division gives double", Variant(Integer(7)) / Integer(2), Variant::Kind::Double, 3.5},
        {"text divisor", Variant(5.0f) / Variant("2.5"), Variant::Kind::Double, 2},
        {"abs keeps kind", rt::Abs(Variant(Integer(-3))), Variant::Kind::Int16, 3},
        {"abs widens -32768", rt::Abs(Variant(Integer(-32768))), Variant::Kind::Int32, 32768},
        {"abs of single", rt::Abs(Variant(-1.5f)), Variant::Kind::Single, 1.5},
    };
    for (const ArithCase& c : cases) {
        EXPECT_EQ(c.result.kind(), c.kind) << c.what;
        EXPECT_EQ(c.result.number(), c.value) << c.what;
    }
}

TEST(VariantArithmetic, TextThatIsNoNumber)
{
    EXPECT_EQ(errorOf([] { Variant("abc") + Integer(0); }), ErrorKind::TypeMismatch);
    EXPECT_EQ(errorOf([] { Variant("") - Integer(1); }), ErrorKind::TypeMismatch);
    // A number too large even for a double is an overflow, never an "inf" on the page.
    EXPECT_EQ(errorOf([] { Variant("1e999") + Integer(0); }), ErrorKind::Overflow);
    EXPECT_EQ(errorOf([] { Variant(1e308) + Variant("1e308"); }), ErrorKind::Overflow);
    EXPECT_EQ(errorOf([] { Variant(1e308) / Variant("1e-308"); }), ErrorKind::Overflow);
    EXPECT_EQ(errorOf([] { Variant(Integer(1)) / Integer(0); }), ErrorKind::Overflow);
    // Two texts join, as the language's users expect.
    const Variant joined = Variant("ab") + Variant("12");
    EXPECT_EQ(joined.kind(), Variant::Kind::Text);
    EXPECT_EQ(joined.text(), "ab12");
}

TEST(VariantComparison, NumbersCompareByValue)
{
    EXPECT_TRUE(bool(Variant(Integer(-31)) > Integer(-40)));
    EXPECT_TRUE(bool(Integer(5) >= Variant(Integer(5))));
    EXPECT_TRUE(bool(Variant("10") == Integer(10)));  // typed digits act as their number
    EXPECT_TRUE(bool(Variant(Integer(3)) < Variant("3.5")));
    EXPECT_TRUE(bool(Variant(2.5f) == 2.5));
    EXPECT_TRUE(bool(Variant::fromInt32(32768) > Integer(32767)));
    EXPECT_FALSE(bool(Variant() != Integer(0)));
    // Text against text compares the characters; text against a non-number fails.
    EXPECT_TRUE(bool(Variant("10") < Variant("9")));
    EXPECT_EQ(errorOf([] { (void)bool(Variant("x") == Integer(1)); }), ErrorKind::TypeMismatch);
}

TEST(VariantLogic, AndOrTruth)
{
    EXPECT_TRUE(bool(rt::Or(Variant(false), Variant(true))));
    EXPECT_FALSE(bool(rt::And(Variant(true), Variant(false))));
    EXPECT_EQ(rt::And(Variant(true), Variant(true)).kind(), Variant::Kind::Bool);
    EXPECT_EQ(rt::And(Variant(Integer(12)), Variant(Integer(10))).number(), 8);  // bitwise
    EXPECT_EQ(rt::Or(Variant(Integer(12)), Variant(Integer(3))).number(), 15);
    EXPECT_FALSE(bool(Variant()));
    EXPECT_TRUE(bool(Variant(Integer(-2))));
    EXPECT_FALSE(bool(Variant(0.0)));
    EXPECT_TRUE(bool(Variant("1")));
    EXPECT_EQ(errorOf([] { (void)bool(Variant("da")); }), ErrorKind::TypeMismatch);
}

struct FormatCase {
    Variant value;
    const char* printed;
};

TEST(NumberFormat, AsThePrintStatementShowsIt)
{
    const FormatCase cases[] = {
        {Integer(5), " 5 "},
        {Integer(-1), "-1 "},
        {Integer(0), " 0 "},
        {Variant::fromInt32(32768), " 32768 "},
        {2.5f, " 2.5 "},
        {float(std::sin(-1.0)), "-0.841471 "},
        {float(std::sqrt(32767.0)), " 181.0166 "},
        {float(std::sqrt(2.0)), " 1.414214 "},
        {1073741824.0f, " 1.073742E+09 "},
        {float(1073676289.0), " 1.073676E+09 "},
        {0.5f, " 0.5 "},
        {-0.25f, "-0.25 "},
        {1234567.0f, " 1234567 "},
        {12345678.0f, " 1.234568E+07 "},
        {1.0 / 3.0, " 0.333333333333333 "},
        {2.0, " 2 "},
        {Variant("  2,5 "), "  2,5 "},
        {Variant(), ""},
        {Variant("otwet"), "otwet"},
        {Variant(true), "True"},
    };
    for (const FormatCase& c : cases)
        EXPECT_EQ(rt::printForm(c.value), QString::fromUtf8(c.printed)) << c.printed;
}

TEST(NumberFormat, PromptDefaultIsPlainDigits)
{
    EXPECT_EQ(rt::plainText(Integer(0)), "0");
    EXPECT_EQ(rt::plainText(Integer(-5)), "-5");
    EXPECT_EQ(rt::plainText(Integer(12)), "12");
    EXPECT_EQ(rt::plainText(Variant(" 3 ")), " 3 ");
    EXPECT_EQ(rt::plainText(Variant()), "");
}

TEST(CountingLoops, SixteenBitCounter)
{
    Integer i;
    int passes = 0;
    rt::For(i, 1, Variant("3"), [&] { ++passes; });
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(i.value(), 4);  // first value past the end
    rt::For(i, 1, Variant("0"), [&] { ++passes; });
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(i.value(), 1);  // the start when no pass ran
    rt::For(i, 3, Variant(Integer(24)), 7, [&] { ++passes; });
    EXPECT_EQ(i.value(), 31);
    EXPECT_EQ(errorOf([&] { rt::For(i, 1, Variant(""), [] {}); }), ErrorKind::TypeMismatch);
    EXPECT_EQ(errorOf([&] { rt::For(i, 32767, Variant(Integer(32767)), [] {}); }), ErrorKind::Overflow);
}

TEST(CountingLoops, VariantCounterReadsTextWithItsFraction)
{
    Variant i;
    std::vector<double> seen;
    rt::For(i, 1, Variant("2.5"), [&] { seen.push_back(i.number()); });
    EXPECT_EQ(seen, (std::vector<double>{1, 2}));
    EXPECT_EQ(i.number(), 3);
    rt::For(i, i + Integer(1), Variant("3"), [&] { seen.push_back(i.number()); });
    EXPECT_EQ(i.number(), 4);  // start 4 is past the end: no pass
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(errorOf([&] { rt::For(i, 1, Variant(""), [] {}); }), ErrorKind::TypeMismatch);
    // A counter that reaches the 16-bit edge widens instead of overflowing.
    rt::For(i, 32767, Variant(Integer(32767)), [] {});
    EXPECT_EQ(i.kind(), Variant::Kind::Int32);
    EXPECT_EQ(i.number(), 32768);
}

TEST(CountingLoops, SingleCounterAndExit)
{
    float f = 0;
    int passes = 0;
    rt::For(f, 1.0f, Variant("2.5"), [&] { ++passes; });
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(f, 3.0f);
    Integer i;
    rt::For(i, 0, Variant(Integer(10)), [&] { return i == Integer(4) ? rt::Flow::Exit : rt::Flow::Next; });
    EXPECT_EQ(i.value(), 4);  // left by the jump, not stepped
}

TEST(FixedArray, ComputedIndexesAreChecked)
{
    rt::FixedArray<Integer> a;
    EXPECT_EQ(a(Integer(100)).value(), 0);
    EXPECT_EQ(errorOf([&] { a(Integer(0)); }), ErrorKind::IndexOutOfRange);
    EXPECT_EQ(errorOf([&] { a(Integer(101)); }), ErrorKind::IndexOutOfRange);
    EXPECT_EQ(errorOf([&] { a(Variant("101")); }), ErrorKind::IndexOutOfRange);
    a(Variant(2.5)) = 7;  // half to even: a(2)
    EXPECT_EQ(a[2].value(), 7);
    rt::FixedArray<float> s;
    s(3.5f) = 1.5f;  // a single counter indexes a(4)
    EXPECT_EQ(s[4], 1.5f);
    try {
        a(Integer(101));
    } catch (const rt::RuntimeError& e) {
        EXPECT_TRUE(e.message().contains("101")) << e.what();
    }
}

TEST(ErrorMessages, NameTheKindAndTheValue)
{
    auto messageOf = [](auto f) {
        try {
            f();
        } catch (const rt::RuntimeError& e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(messageOf([] { rt::CInt(Variant("abc")); }), "Несоответствие типа: «abc» — не число.");
    EXPECT_EQ(messageOf([] { rt::CInt(Variant("")); }), "Несоответствие типа: пустой ввод — не число.");
    EXPECT_EQ(messageOf([] { rt::CInt(Variant("32768")); }),
              "Переполнение: 32768 — вне диапазона от −32768 до 32767.");
    EXPECT_EQ(messageOf([] { rt::FixedArray<Integer> a; a(Integer(101)); }),
              "Индекс вне диапазона: индекс 101 — вне диапазона от 1 до 100.");
}

}  // namespace
