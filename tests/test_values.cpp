/*
 * Pins down the number model by tables of inputs and exact expected results, partly while the
 * tests compile and partly while they run. The compile-time asserts settle which C++ types may
 * become an Integer or a Variant at all; the run-time tests then follow a value from typed text
 * through conversion, arithmetic, comparison and printing into loop counters and array indexes.
 * Expected failures are run inside errorOf, which yields the error kind or nothing, so a case can
 * state success and failure alike. The tests share only constants and helper types, so they need
 * no particular order.
 */
#include "support.h"

#include "runtime/errors.h"
#include "runtime/fixedarray.h"
#include "runtime/loops.h"
#include "runtime/value.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <concepts>
#include <cstddef>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>

using rt::ErrorKind;
using rt::Integer;
using rt::Variant;

namespace {

using test::errorOf;

// What C++ values the number model takes, pinned where the tests are
// compiled: nothing that a listing would convert on its way (or that it has
// no such value for) turns silently into an Integer or a Variant.
template <class A, class B>
concept Adds = requires(A a, B b) { a + b; };
// An expression that does not resolve makes the concept false instead of stopping the build, which
// is what lets the asserts below state that a mix of types is refused.
template <class A, class B>
concept Compares = requires(A a, B b) { a < b; };
// A constant that the compiler turns into an Integer: it checks the range
// there, so Integer(5) + 40000 and Integer(5) < 40000 do not compile. A
// requires-expression never evaluates that check, so those expressions
// themselves are compiled one by one in rejected/.
template <int N>
concept IntegerLiteral = requires { typename std::integral_constant<int, Integer(N).value()>; };
// A constant that the compiler takes as a constant index a[N]: a[101] does not compile.
template <int N>
concept IndexConstant = requires { typename std::integral_constant<int, rt::ConstantIndex(N).value()>; };

// Tests implicit and explicit conversion together, so a negated assert also rules out writing
// Integer(x) by hand. A positive one would hold for an explicit constructor alone, which is why
// the assert for int asks is_convertible directly.
template <class T>
constexpr bool kIsInteger = std::is_convertible_v<T, Integer> || std::is_constructible_v<Integer, T>;
template <class T>
constexpr bool kIsVariant = std::is_convertible_v<T, Variant> || std::is_constructible_v<Variant, T>;

static_assert(std::is_convertible_v<int, Integer>);  // a literal
// Both edges are tested from both sides: 32767 and -32768 are the last values that pass, 32768 and
// -32769 the first that do not.
static_assert(IntegerLiteral<32767> && IntegerLiteral<-32768>);
static_assert(!IntegerLiteral<32768> && !IntegerLiteral<-32769> && !IntegerLiteral<40000>);
static_assert(!kIsInteger<double> && !kIsInteger<float> && !kIsInteger<long double>);
static_assert(!kIsInteger<long long> && !kIsInteger<unsigned> && !kIsInteger<std::size_t>);
static_assert(!kIsInteger<bool>);  // a truth value is -1 in the listings, 1 in C++
static_assert(!kIsInteger<int*> && !kIsInteger<const char*> && !kIsInteger<std::nullptr_t>);
static_assert(!kIsInteger<Variant>);  // only through CInt
// Each operand order is asserted on its own, because an operator that refuses a double on the
// right may still accept one on the left.
static_assert(!Adds<Integer, double> && !Adds<double, Integer> && !Adds<Integer, float> && !Adds<float, Integer>);
static_assert(!Compares<Integer, double> && !Compares<float, Integer> && !Compares<Integer, bool>);
static_assert(std::same_as<decltype(Integer() + Integer()), Integer>);
// As soon as one operand is a Variant the result is a Variant too, so it can change its kind where
// an Integer would have to overflow.
static_assert(std::same_as<decltype(Integer() - Variant()), Variant>);
static_assert(std::same_as<decltype(Integer() < Integer()), bool>);

static_assert(kIsVariant<int> && kIsVariant<float> && kIsVariant<double> && kIsVariant<bool>);
static_assert(kIsVariant<Integer> && kIsVariant<const char*> && kIsVariant<QString>);
// Other integer widths are refused even where the value would fit. A number of more than 16 bits
// comes in as an int or through Variant::fromInt32.
static_assert(!kIsVariant<long long> && !kIsVariant<unsigned> && !kIsVariant<std::size_t>);
static_assert(!kIsVariant<short> && !kIsVariant<char> && !kIsVariant<long double>);
// C++ converts a pointer to bool by itself, and bool is accepted above, so pointers have to be
// shut out explicitly. Otherwise a pointer of the wrong character type would quietly become a
// truth value.
static_assert(!kIsVariant<int*> && !kIsVariant<const QChar*> && !kIsVariant<const char16_t*>);
static_assert(!kIsVariant<std::nullptr_t> && !kIsVariant<void*>);
static_assert(Adds<Variant, double> && Compares<Variant, int> && !Adds<Variant, long long>);

// Constant indexes run from 1 to 100, the same bounds that the run-time index check in the
// FixedArray test uses; the two must change together.
static_assert(IndexConstant<1> && IndexConstant<100>);
static_assert(!IndexConstant<0> && !IndexConstant<101> && !IndexConstant<-1>);

// An empty number means that the text must be refused, which is a different result from reading it
// as 0.
struct ReadCase {
    QString text;
    std::optional<double> number;
};

// The integer midway between the largest double and 2^1024, the next step if the exponent had no
// limit. The table uses it as it stands and with its last digit 2 changed to 1, which puts it just
// below the tie.
const QString kDblMaxHalfway = QStringLiteral(
    "17976931348623158079372897140530341507993413271003782693617377898044496829276475094664901797758720709633"
    "02864166928879109465555478519404026306574886715058206819089020007083836762738548458177115317644757302700"
    "69855571366959622842914819860834936475292719074168444365510704342711559699508093042880177904174497792");
// Half of the smallest positive double, written out to its last digit. The table also extends it:
// chopping 5 characters removes "e-324", and appending "1e-324" adds one more digit, just enough
// to lie above the tie.
const QString kDenormMinHalfway = QStringLiteral(
    "2.4703282292062327208828439643411068618252990130716238221279284125033775363510437593264991818081799618989"
    "828234772285886546332835517796989819938739800539093906315035659515570226392290858392449105184435931802849"
    "936536152500319370457678249219365623669863658480757001585769269903706311928279558551332927834338409351978"
    "015531246597263579574622766465272827220056374006485499977096599470454020828166226237857393450736339007967"
    "761930577506740176324673600968951340535537458516661134223766678604162159680461914467291840300530057530849"
    "048765391711386591646239524912623653881879636239373280423891018672348497668235089863388587925628302755995"
    "657524455507255189313690836254779186948667994968324049705821028513185451396213837722826145437693412532098"
    "591327667236328125e-324");

// Point and comma both serve as the decimal separator, but only one of them may occur, so "1,2.3"
// is refused. White space is allowed around the number and not within it. Digits may be absent on
// one side of the separator, not on both, and an exponent needs digits before and after its
// letter.
TEST(NumberReader, ReadsWhatAUserTypes)
{
    const ReadCase cases[] = {
        {" 7 ", 7}, {"2.5", 2.5}, {"2,5", 2.5}, {"3.5", 3.5}, {"-0.5", -0.5}, {"+4", 4}, {"1e3", 1000},
        {"1E-2", 0.01}, {".5", 0.5}, {"5.", 5}, {"32767", 32767}, {"-32768", -32768}, {"\t12\t", 12},
        {"+.5e+1", 5}, {"1.e2", 100}, {"007", 7}, {"-0", 0}, {"0,000", 0},
        {"abc", std::nullopt}, {"", std::nullopt}, {"   ", std::nullopt}, {"1.2.3", std::nullopt},
        {"1,2.3", std::nullopt}, {"1 2", std::nullopt}, {"--1", std::nullopt}, {"1e", std::nullopt},
        {"e3", std::nullopt}, {".", std::nullopt}, {"12abc", std::nullopt}, {"0x10", std::nullopt},
        {"1e+", std::nullopt}, {"1e5.5", std::nullopt}, {"1e2e3", std::nullopt}, {"1 e5", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"-.", std::nullopt}, {"+", std::nullopt},
    };
    // The comparison is exact, with no tolerance, so a result that is off by the last bit fails.
    // "-0" passes as 0 because == does not tell the two zeros apart.
    for (const ReadCase& c : cases)
        EXPECT_EQ(rt::readNumber(c.text), c.number) << "'" << c.text.toStdString() << "'";
}

// The correctly rounded double of the decimal text, however long the digits
// or the exponent: beyond the largest double it is infinite, below half the
// smallest it is 0.
TEST(NumberReader, AnyLengthOfDigitsOrExponent)
{
    // Neither the digits nor the exponent decide alone, only their sum does. "0." with 500 zeros
    // and "1e503" is 10^-501 times 10^503, so 100, and "4200" with 500 zeros and "e-500" is 4200
    // again. A reader that gives up at a huge exponent or drops late digits fails here. A zero
    // mantissa stays 0 whatever the exponent.
    const double inf = std::numeric_limits<double>::infinity();
    const double dblMax = std::numeric_limits<double>::max();
    const double denormMin = std::numeric_limits<double>::denorm_min();
    const QString zeros400(400, u'0');
    const ReadCase cases[] = {
        {"1" + QString(309, u'0'), inf},
        {QString(400, u'9'), inf},
        {"-" + QString(500, u'7'), -inf},
        {"1" + zeros400 + "e-1", inf},
        {"0." + zeros400 + "1e5", 0},
        {"-0." + zeros400 + "1e5", 0},
        {"1e999", inf},
        {"1e-400", 0},
        {"1e-999", 0},
        {"1" + QString(308, u'0'), 1e308},
        {"0," + QString(307, u'0') + "1", 1e-308},
        {QString(500, u'0') + "42", 42},
        {"0." + QString(500, u'0') + "1e503", 100},
        {"4200" + QString(500, u'0') + "e-500", 4200},
        {"1e" + QString(500, u'0') + "3", 1000},
        {"1e" + QString(500, u'9'), inf},
        {"1e-" + QString(500, u'9'), 0},
        {"0e" + QString(500, u'9'), 0},
        {"1.7976931348623157e308", dblMax},
        {"1.7976931348623158e308", dblMax},
        {"1.7976931348623159e308", inf},
        {kDblMaxHalfway, inf},  // a tie rounds to even, which is past the largest
        {kDblMaxHalfway.chopped(1) + "1", dblMax},
        {"4.9406564584124654e-324", denormMin},
        {"2.4703282292062328e-324", denormMin},
        {"2.4703282292062327e-324", 0},
        {kDenormMinHalfway, 0},  // a tie rounds to even: 0
        {kDenormMinHalfway.chopped(5) + "1e-324", denormMin},
        {"9007199254740993", 9007199254740992.0},  // 2^53 + 1: a tie, to even
        {"9007199254740993." + QString(800, u'0') + "1", 9007199254740994.0},
        {"9007199254740993," + QString(800, u'0'), 9007199254740992.0},
    };
    for (const ReadCase& c : cases)
        EXPECT_EQ(rt::readNumber(c.text), c.number) << "'" << c.text.left(60).toStdString() << "' ("
                                                    << c.text.size() << " characters)";
    // The table cannot see the sign of a zero, since -0.0 == 0.0 holds, so the sign bit of an
    // underflowed negative number is checked separately.
    EXPECT_TRUE(std::signbit(*rt::readNumber("-1e-400")));
}

// Each row fills in either value or error and leaves the other empty.
struct ConvertCase {
    const char* text;
    std::optional<int> value;
    std::optional<ErrorKind> error;
};

// Rounding comes first and the range check second. "32767.4" becomes 32767 and fits, while
// "32767.5" is a tie that goes to the even 32768 and so overflows.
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
        // Stays empty when the conversion throws. Comparing both got and error shows that a
        // failing row gives no value and that a good row raises nothing.
        std::optional<int> got;
        const auto error = errorOf([&] { got = rt::CInt(Variant(c.text)).value(); });
        EXPECT_EQ(got, c.value) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(Conversion, OtherTargets)
{
    EXPECT_EQ(rt::CLng(Variant("40000")), 40000);
    // A single is rounded by the same rule as text: the tie 2.5 goes to the even 2.
    EXPECT_EQ(rt::CLng(Variant(2.5f)), 2);
    EXPECT_EQ(rt::CSng(Variant("2,5")), 2.5f);
    // 1e39 is an ordinary double but lies past the largest single, about 3.4e38, so the check has
    // to be against the target's range and not only against infinity.
    EXPECT_EQ(errorOf([] { rt::CSng(Variant("1e39")); }), ErrorKind::Overflow);
    // True becomes -1, where a plain C++ cast of bool to int would give 1.
    EXPECT_EQ(rt::CInt(Variant(true)).value(), -1);
    EXPECT_EQ(rt::CInt(Variant()).value(), 0);
    // 1e10 does not fit 32 bits either. C++ leaves casting such a double to int undefined, so the
    // range has to be tested while the value is still a double.
    EXPECT_EQ(errorOf([] { rt::CInt(Variant(1e10)); }), ErrorKind::Overflow);
}

// An Integer never widens: a result outside 16 bits raises Overflow. That includes the absolute
// value of -32768, since 32768 has no 16-bit form. The run-time value 4294967297 is 2^32 + 1; cut
// to 32 bits it would be 1 and pass the check unnoticed.
TEST(Integer, SumsAndDifferencesAreChecked)
{
    EXPECT_EQ((Integer(32766) + Integer(1)).value(), 32767);
    EXPECT_EQ(errorOf([] { Integer(32767) + Integer(1); }), ErrorKind::Overflow);
    EXPECT_EQ(errorOf([] { Integer(-32768) - Integer(1); }), ErrorKind::Overflow);
    EXPECT_EQ(errorOf([] { rt::Abs(Integer(-32768)); }), ErrorKind::Overflow);
    EXPECT_EQ(rt::Abs(Integer(-5)).value(), 5);
    // The remainder takes the sign of the dividend: -7 is -2 * 3 - 1, so the result is -1 and not
    // 2.
    EXPECT_EQ(rt::Mod(Integer(-7), Integer(3)).value(), -1);
    EXPECT_EQ(rt::Mod(Integer(9), Integer(3)).value(), 0);
    // A value computed at run time is checked whole, never cut to 32 bits first.
    EXPECT_EQ(errorOf([] { Integer::checked(4294967297LL); }), ErrorKind::Overflow);
    EXPECT_EQ(errorOf([] { Integer::checked(-32769); }), ErrorKind::Overflow);
    EXPECT_EQ(Integer::checked(-32768).value(), -32768);
}

// The kind is compared as well as the number, because 5 as Int16 and 5 as Double behave
// differently in later sums.
struct ArithCase {
    const char* what;
    Variant result;
    Variant::Kind kind;
    double value;
};

TEST(VariantArithmetic, KindsAndWidening)
{
    // The results are computed while this table is built, so an expression that throws ends the
    // test before a row is checked. Whole numbers climb from Int16 to Int32 to Double as they
    // outgrow each kind. Text counts as Double even when it is whole, so "7" + 0 is a Double. An
    // Int32 with a single gives Double because a single's 24-bit significand cannot hold every
    // 32-bit number.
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
        {"16-bit with a fraction", Variant(Integer(5)) + 1.7, Variant::Kind::Double, 6.7},
        {"16-bit with a 32-bit literal", Variant(Integer(5)) + 40000, Variant::Kind::Int32, 40005},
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

// A number on one side makes + and - read the text on the other as a number. With text on both
// sides + joins, even though "12" alone could be read as a number.
TEST(VariantArithmetic, TextThatIsNoNumber)
{
    EXPECT_EQ(errorOf([] { Variant("abc") + Integer(0); }), ErrorKind::TypeMismatch);
    EXPECT_EQ(errorOf([] { Variant("") - Integer(1); }), ErrorKind::TypeMismatch);
    // A number too large even for a double is an overflow, never an "inf" on the page.
    EXPECT_EQ(errorOf([] { Variant("1e999") + Integer(0); }), ErrorKind::Overflow);
    // Both operands are finite doubles and only the result is too large, 2e308 here and 1e616 in
    // the division below, so the result has to be checked as well as the inputs.
    EXPECT_EQ(errorOf([] { Variant(1e308) + Variant("1e308"); }), ErrorKind::Overflow);
    EXPECT_EQ(errorOf([] { Variant(1e308) / Variant("1e-308"); }), ErrorKind::Overflow);
    // Division by zero is reported as Overflow and has no kind of its own in this test.
    EXPECT_EQ(errorOf([] { Variant(Integer(1)) / Integer(0); }), ErrorKind::Overflow);
    // Two texts join, as the language's users expect.
    const Variant joined = Variant("ab") + Variant("12");
    EXPECT_EQ(joined.kind(), Variant::Kind::Text);
    EXPECT_EQ(joined.text(), "ab12");
}

// One side being a number makes the comparison numeric, so "10" equals 10. Between two texts "10"
// sorts before "9", because the character 1 comes before 9.
TEST(VariantComparison, NumbersCompareByValue)
{
    EXPECT_TRUE(bool(Variant(Integer(-31)) > Integer(-40)));
    EXPECT_TRUE(bool(Integer(5) >= Variant(Integer(5))));
    EXPECT_TRUE(bool(Variant("10") == Integer(10)));  // typed digits act as their number
    EXPECT_TRUE(bool(Variant(Integer(3)) < Variant("3.5")));
    EXPECT_TRUE(bool(Variant(2.5f) == 2.5));
    EXPECT_TRUE(bool(Variant::fromInt32(32768) > Integer(32767)));
    EXPECT_TRUE(bool(Variant(Integer(5)) < 40000));  // as 32-bit numbers, no overflow
    // An empty Variant counts as 0 in a comparison, as it does in sums and in CInt.
    EXPECT_FALSE(bool(Variant() != Integer(0)));
    // Text against text compares the characters; text against a non-number fails.
    EXPECT_TRUE(bool(Variant("10") < Variant("9")));
    EXPECT_EQ(errorOf([] { (void)bool(Variant("x") == Integer(1)); }), ErrorKind::TypeMismatch);
}

TEST(VariantLogic, AndOrTruth)
{
    EXPECT_TRUE(bool(rt::Or(Variant(false), Variant(true))));
    EXPECT_FALSE(bool(rt::And(Variant(true), Variant(false))));
    // Two truth values give a truth value back, so the result still prints as a word and not as a
    // number.
    EXPECT_EQ(rt::And(Variant(true), Variant(true)).kind(), Variant::Kind::Bool);
    EXPECT_EQ(rt::And(Variant(Integer(12)), Variant(Integer(10))).number(), 8);  // bitwise
    EXPECT_EQ(rt::Or(Variant(Integer(12)), Variant(Integer(3))).number(), 15);
    EXPECT_FALSE(bool(Variant()));
    // Any number other than 0 counts as true, not just -1. Text is judged by the number it reads
    // as, which is why "da" below is a type mismatch and not simply false.
    EXPECT_TRUE(bool(Variant(Integer(-2))));
    EXPECT_FALSE(bool(Variant(0.0)));
    EXPECT_TRUE(bool(Variant("1")));
    EXPECT_EQ(errorOf([] { (void)bool(Variant("da")); }), ErrorKind::TypeMismatch);
}

struct FormatCase {
    Variant value;
    const char* printed;
};

// A number gets a space or a minus in front and a space behind; text, empty values and truth
// values get neither. Singles show up to 7 significant digits and doubles up to 15, without
// trailing zeros. 1234567 still fits in 7 digits, while 12345678 does not and turns into
// 1.234568E+07.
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

// No sign column and no trailing space here, unlike the print form: 12 gives "12" and not " 12 ".
// Text keeps the spaces it was typed with.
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
    // Runs at 3, 10, 17 and 24, the end included, and the next step leaves 31. The counter need
    // not stop just one past the end.
    rt::For(i, 3, Variant(Integer(24)), 7, [&] { ++passes; });
    EXPECT_EQ(i.value(), 31);
    EXPECT_EQ(errorOf([&] { rt::For(i, 1, Variant(""), [] {}); }), ErrorKind::TypeMismatch);
    // The only pass is at 32767, but the counter still has to step past the end, and 32768 does
    // not fit an Integer.
    EXPECT_EQ(errorOf([&] { rt::For(i, 32767, Variant(Integer(32767)), [] {}); }), ErrorKind::Overflow);
}

TEST(CountingLoops, VariantCounterReadsTextWithItsFraction)
{
    Variant i;
    std::vector<double> seen;
    // Passes run at 1 and 2, and the loop stops at 3, the first value above 2.5.
    rt::For(i, 1, Variant("2.5"), [&] { seen.push_back(i.number()); });
    EXPECT_EQ(seen, (std::vector<double>{1, 2}));
    EXPECT_EQ(i.number(), 3);
    // The start is computed from the counter itself, which still holds 3 from the loop before, so
    // it has to be worked out before the counter is assigned.
    rt::For(i, i + Integer(1), Variant("3"), [&] { seen.push_back(i.number()); });
    EXPECT_EQ(i.number(), 4);  // start 4 is past the end: no pass
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(errorOf([&] { rt::For(i, 1, Variant(""), [] {}); }), ErrorKind::TypeMismatch);
    // A counter that reaches the 16-bit edge widens instead of overflowing.
    rt::For(i, 32767, Variant(Integer(32767)), [] {});
    // The same bounds raise Overflow with an Integer counter; a Variant counter takes the step to
    // 32768 by becoming Int32.
    EXPECT_EQ(i.kind(), Variant::Kind::Int32);
    EXPECT_EQ(i.number(), 32768);
}

TEST(CountingLoops, SingleCounterAndExit)
{
    float f = 0;
    int passes = 0;
    // The counter takes the values 1 and 2 and ends at 3, so a single counter also finishes on the
    // first value past the end.
    rt::For(f, 1.0f, Variant("2.5"), [&] { ++passes; });
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(f, 3.0f);
    Integer i;
    // A body may return a Flow to steer the loop, or nothing, as in the loops above, to keep
    // going. Had the loop run out, the counter would be 11.
    rt::For(i, 0, Variant(Integer(10)), [&] { return i == Integer(4) ? rt::Flow::Exit : rt::Flow::Next; });
    EXPECT_EQ(i.value(), 4);  // left by the jump, not stepped
}

// The stuck counter is quoted with every digit it has: print's 7 would
// show 16777216 and the next value it cannot reach alike.
TEST(CountingLoops, AStuckCounterIsQuotedWithEveryDigit)
{
    // Adding 1 to each of these starts rounds back to the same number: 16777216 is 2^24, beyond
    // which singles are 2 apart, and 9007199254740992 is 2^53, the same limit for doubles. A loop
    // towards 1e30 would never end, so it has to fail instead.
    struct Row {
        Variant start;
        const char* message;
    };
    const Row rows[] = {
        {Variant(16777216.0f), "Переполнение: счётчик цикла 16777216 + 1 — вне диапазона "
                               "чисел одинарной точности: от -3.402823E+38 до 3.402823E+38."},
        {Variant(1e20f), "Переполнение: счётчик цикла 1.00000002e+20 + 1 — вне диапазона "
                         "чисел одинарной точности: от -3.402823E+38 до 3.402823E+38."},
        {Variant(9007199254740992.0), "Переполнение: счётчик цикла 9007199254740992 + 1 — вне диапазона "
                                      "чисел двойной точности: от -1.79769313486231E+308 до 1.79769313486231E+308."},
    };
    for (const Row& row : rows) {
        // Stays empty if the loop throws nothing, and the comparison below then fails.
        QString message;
        try {
            Variant v;
            rt::For(v, row.start, Variant(1e30), [] {});
        } catch (const rt::RuntimeError& e) {
            message = e.message();
        }
        EXPECT_EQ(message, QString::fromUtf8(row.message));
    }
}

// Parentheses take an index known only at run time, round it half to even and then check it
// against 1 to 100. So 100.5 is still element 100, while 100.6 becomes 101 and 0.4 becomes 0, both
// out of range. Square brackets take only constants.
TEST(FixedArray, ComputedIndexesAreChecked)
{
    rt::FixedArray<Integer> a;
    EXPECT_EQ(a(Integer(100)).value(), 0);
    EXPECT_EQ(errorOf([&] { a(Integer(0)); }), ErrorKind::IndexOutOfRange);
    EXPECT_EQ(errorOf([&] { a(Integer(101)); }), ErrorKind::IndexOutOfRange);
    EXPECT_EQ(errorOf([&] { a(Variant("101")); }), ErrorKind::IndexOutOfRange);
    EXPECT_EQ(errorOf([&] { a(Variant(100.5)); }), std::nullopt);  // half to even: a(100)
    EXPECT_EQ(errorOf([&] { a(100.6f); }), ErrorKind::IndexOutOfRange);
    EXPECT_EQ(errorOf([&] { a(Variant(0.4)); }), ErrorKind::IndexOutOfRange);
    // The checked access gives the element itself and not a copy, so it can stand on the left of
    // an assignment.
    a(Variant(2.5)) = 7;  // half to even: a(2)
    EXPECT_EQ(a[2].value(), 7);
    rt::FixedArray<float> s;
    s(3.5f) = 1.5f;  // a single counter indexes a(4)
    EXPECT_EQ(s[4], 1.5f);
    // That this index throws is asserted further up; here only the message is examined, which must
    // name the offending index.
    try {
        a(Integer(101));
    } catch (const rt::RuntimeError& e) {
        EXPECT_TRUE(e.message().contains("101")) << e.what();
    }
}

TEST(ErrorMessages, NameTheKindAndTheValue)
{
    // Gives an empty string when nothing is thrown, so a missing error shows up as a mismatch with
    // the expected message.
    auto messageOf = [](auto f) {
        try {
            f();
        } catch (const rt::RuntimeError& e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(messageOf([] { rt::CInt(Variant("abc")); }), "Несоответствие типа: «abc» — не число.");
    // Empty input is described in words, since quoting it would show a pair of quotation marks
    // with nothing between them.
    EXPECT_EQ(messageOf([] { rt::CInt(Variant("")); }), "Несоответствие типа: пустой ввод — не число.");
    EXPECT_EQ(messageOf([] { rt::CInt(Variant("32768")); }),
              "Переполнение: 32768 — вне диапазона от -32768 до 32767.");
    EXPECT_EQ(messageOf([] { rt::CLng(Variant("-2147483649")); }),
              "Переполнение: -2147483649 — вне диапазона от -2147483648 до 2147483647.");
    EXPECT_EQ(messageOf([] { rt::FixedArray<Integer> a; a(Integer(101)); }),
              "Индекс вне диапазона: индекс 101 — вне диапазона от 1 до 100.");
}

const QString kSingle = QStringLiteral("чисел одинарной точности: от -3.402823E+38 до 3.402823E+38");
const QString kDouble =
    QStringLiteral("чисел двойной точности: от -1.79769313486231E+308 до 1.79769313486231E+308");

// A number too large even for a double names the range of the target it
// was converted to; a long text is cut to its first 40 characters.
TEST(ErrorMessages, HugeTextNamesItsTargetAndIsCut)
{
    // Checks the kind as well as handing back the text, so each message below is also known to
    // belong to an Overflow.
    auto messageOf = [](auto f) {
        try {
            f();
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::Overflow);
            return e.message();
        }
        return QString();
    };
    // This text has 310 characters, and its shown form is the 1, then 39 zeros, then the ellipsis,
    // which is added on top of the 40 characters.
    const QString ones = "1" + QString(309, u'0');
    const QString shownOnes = "1" + QString(39, u'0') + u'…';
    const QString nines = QString(400, u'9');
    const QString shownNines = QString(40, u'9') + u'…';
    EXPECT_EQ(messageOf([&] { rt::CInt(Variant(ones)); }),
              "Переполнение: " + shownOnes + " — вне диапазона от -32768 до 32767.");
    // The surrounding spaces are dropped before the cut, so the 40 shown characters are all nines.
    EXPECT_EQ(messageOf([&] { rt::CInt(Variant("  " + nines + " ")); }),
              "Переполнение: " + shownNines + " — вне диапазона от -32768 до 32767.");
    EXPECT_EQ(messageOf([&] { rt::CLng(Variant(nines)); }),
              "Переполнение: " + shownNines + " — вне диапазона от -2147483648 до 2147483647.");
    EXPECT_EQ(messageOf([&] { rt::CSng(Variant(ones)); }),
              "Переполнение: " + shownOnes + " — вне диапазона " + kSingle + ".");
    EXPECT_EQ(messageOf([] { rt::CSng(Variant("1e39")); }),
              "Переполнение: 1e39 — вне диапазона " + kSingle + ".");
    EXPECT_EQ(messageOf([&] { rt::CDbl(Variant(nines)); }),
              "Переполнение: " + shownNines + " — вне диапазона " + kDouble + ".");
    // A sum has no conversion target of its own, so the message names the range of a double, in
    // which the text is read.
    EXPECT_EQ(messageOf([&] { Variant(ones) + Integer(0); }),
              "Переполнение: " + shownOnes + " — вне диапазона " + kDouble + ".");
    // Exactly 40 characters are shown whole.
    const QString forty = "-" + QString(39, u'7');
    EXPECT_EQ(messageOf([&] { rt::CInt(Variant(forty)); }),
              "Переполнение: " + forty + " — вне диапазона от -32768 до 32767.");

    try {
        rt::CInt(Variant(QString(600, u'x')));
        // Reached only when nothing was thrown. Without it the test would pass silently, because
        // its only comparison sits in the handler.
        ADD_FAILURE() << "no type mismatch";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.message(), "Несоответствие типа: «" + QString(40, u'x') + "…» — не число.");
    }
    // A character outside the basic plane counts once and is never split.
    try {
        // The text has 41 characters but 43 UTF-16 units, since each of the last two takes a
        // surrogate pair. A cut after 40 units would halve the first pair; the expected text keeps
        // that character whole and drops only the second.
        rt::CInt(Variant(QString(39, u'x') + QString::fromUcs4(U"\U0001F600\U0001F600")));
        ADD_FAILURE() << "no type mismatch";
    } catch (const rt::RuntimeError& e) {
        EXPECT_EQ(e.message(),
                  "Несоответствие типа: «" + QString(39, u'x') + QString::fromUcs4(U"\U0001F600") + "…» — не число.");
    }
}

// The bounds a message names, copied out of it, read back as those numbers.
TEST(ErrorMessages, RangeBoundsReadBack)
{
    struct BoundCase {
        const char* typed;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*convert)(const Variant&);
        double low, high;
    };
    // Each typed number is just large enough in kind to overflow its own target. The double bound
    // ends in 231 because it is cut and not rounded: the largest double begins 1.7976931348623157,
    // and rounding that to 15 digits would give a number past it, which would read back as
    // infinity.
    const BoundCase cases[] = {
        {"32768", [](const Variant& v) { rt::CInt(v); }, -32768, 32767},
        {"1e10", [](const Variant& v) { rt::CLng(v); }, -2147483648.0, 2147483647},
        {"1e39", [](const Variant& v) { rt::CSng(v); }, -3.402823e38, 3.402823e38},
        {"1e400", [](const Variant& v) { rt::CDbl(v); }, -1.79769313486231e308, 1.79769313486231e308},
    };
    for (const BoundCase& c : cases) {
        QString message;
        try {
            c.convert(Variant(c.typed));
        } catch (const rt::RuntimeError& e) {
            message = e.message();
        }
        // The bounds contain points themselves, as in 3.402823E+38, so the pattern is tied to the
        // end of the message and leaves out only the full stop that closes the sentence.
        const auto match = QRegularExpression("от (\\S+) до (\\S+)\\.$").match(message);
        // Stops the test here if the pattern is not found, also when nothing was thrown and the
        // message is empty, so that the captures below are not read from a failed match.
        ASSERT_TRUE(match.hasMatch()) << message.toStdString();
        EXPECT_EQ(rt::readNumber(match.captured(1)), c.low) << message.toStdString();
        EXPECT_EQ(rt::readNumber(match.captured(2)), c.high) << message.toStdString();
        // and are inside the range: converting them back is no overflow
        EXPECT_NO_THROW(c.convert(Variant(match.captured(1)))) << message.toStdString();
        EXPECT_NO_THROW(c.convert(Variant(match.captured(2)))) << message.toStdString();
    }
}

}  // namespace
