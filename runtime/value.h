// The number model the solvers compute with: a 16-bit integer that checks
// every sum and difference, singles and doubles as plain float/double, and
// one tagged Variant. The number rules (reading text, conversions,
// arithmetic, comparisons, And/Or, truth, a variant loop's bound, the check
// of a computed index, formatting) live in value.cpp; the counting loops in
// loops.h and loops.cpp; the compile-time check of a constant index in
// fixedarray.h; the wording of the errors, the ranges they name included,
// in errors.cpp.
//
// Nothing converts silently: a value that a listing converts on its way
// (into a 16-bit variable, a single, a double) is converted by name in the
// solver (CInt, CSng, CDbl). Floating values, truth values, other integer
// types and pointers do not turn into an Integer; other integer types,
// long double and pointers (text aside) do not turn into a Variant.
//
// Rules for cases the solvers never reach, fixed here so they are not
// left to chance:
//  - text compared with a number is read as a number (type mismatch when it
//    is none); text compared with text compares the characters;
//  - text as a truth value is read as a number (non-zero is true);
//  - text + text concatenates; any other text in arithmetic is read as a
//    number (a double); Empty counts as the 16-bit 0 (as "" next to text);
//  - a truth value in arithmetic is the 16-bit -1 (true) or 0 (false);
//  - And/Or of two truth values are logical, otherwise both sides are read
//    as 32-bit integers and combined bitwise;
//  - a truth value prints as "True" / "False".
#pragma once

#include <QString>

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <type_traits>

namespace rt {

// The one text -> number reader: blanks around, an optional sign, digits
// with at most one '.' or ',' and an optional exponent. Anything else is
// no number (nullopt). The value is the nearest double to the text, however
// many digits it has: infinite beyond the largest double, 0 below the
// smallest.
std::optional<double> readNumber(const QString& text);

// Half to even, as every conversion to a whole number rounds.
double roundHalfEven(double v);

namespace detail {
// Never defined, so never callable in a constant: naming it makes a
// constant outside the range a compile error.
void integerLiteralOutside16Bits();
}  // namespace detail

// A 16-bit signed integer whose every +, - and construction is checked.
class Integer {
public:
    constexpr Integer() = default;
    // A literal, as a listing writes one: a constant in -32768..32767. A
    // constant outside the range is a 32-bit number in the listings, so it
    // does not compile here (Integer(5) + 40000, Integer(5) < 40000), nor
    // does a value computed at run time: that goes through checked().
    consteval Integer(int literal) : v_(fit(literal)) {}
    template <class T>
        requires(std::is_arithmetic_v<T> && !std::same_as<T, int>)
    Integer(T) = delete;  // floating, truth and other integer values
    template <class T>
    Integer(T*) = delete;
    Integer(std::nullptr_t) = delete;

    // A whole number computed at run time: overflow outside -32768..32767.
    static Integer checked(long long v);
    // The one statement of the 16-bit range, for whole and floating values.
    static constexpr bool fits(double v) { return v >= -32768 && v <= 32767; }

    constexpr std::int16_t value() const { return v_; }

    friend Integer operator+(Integer a, Integer b) { return checked(a.v_ + b.v_); }
    friend Integer operator-(Integer a, Integer b) { return checked(a.v_ - b.v_); }
    friend Integer operator-(Integer a) { return checked(-a.v_); }
    friend bool operator==(Integer a, Integer b) { return a.v_ == b.v_; }
    friend bool operator!=(Integer a, Integer b) { return a.v_ != b.v_; }
    friend bool operator<(Integer a, Integer b) { return a.v_ < b.v_; }
    friend bool operator<=(Integer a, Integer b) { return a.v_ <= b.v_; }
    friend bool operator>(Integer a, Integer b) { return a.v_ > b.v_; }
    friend bool operator>=(Integer a, Integer b) { return a.v_ >= b.v_; }

private:
    static consteval std::int16_t fit(int v)
    {
        if (!fits(v))
            detail::integerLiteralOutside16Bits();
        return std::int16_t(v);
    }

    std::int16_t v_ = 0;
};

// Integer remainder, truncated toward zero (BASIC's Mod).
Integer Mod(Integer a, Integer b);
// 16-bit absolute value: overflow for -32768.
Integer Abs(Integer a);

class Variant {
public:
    enum class Kind { Empty, Text, Int16, Int32, Single, Double, Bool };

    Variant() = default;
    Variant(Integer v);
    Variant(int v);  // a literal: 16-bit when it fits, else 32-bit
    Variant(float v);
    Variant(double v);
    Variant(bool v);
    Variant(const QString& text);
    Variant(const char* text);
    // Other integer types (a wider one would be cut), long double and any
    // other pointer (which would become a truth value) are no variant.
    template <class T>
        requires std::is_arithmetic_v<T>
    Variant(T) = delete;
    template <class T>
    Variant(T*) = delete;
    Variant(std::nullptr_t) = delete;
    static Variant fromInt32(std::int32_t v);

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNumeric() const;
    // The raw payload; for Text use text().
    double number() const { return num_; }
    const QString& text() const { return text_; }

    // The truth of a variant, as an If takes it.
    explicit operator bool() const;

    friend Variant operator+(const Variant& a, const Variant& b);
    friend Variant operator-(const Variant& a, const Variant& b);
    friend Variant operator/(const Variant& a, const Variant& b);
    friend Variant operator==(const Variant& a, const Variant& b);
    friend Variant operator!=(const Variant& a, const Variant& b);
    friend Variant operator<(const Variant& a, const Variant& b);
    friend Variant operator<=(const Variant& a, const Variant& b);
    friend Variant operator>(const Variant& a, const Variant& b);
    friend Variant operator>=(const Variant& a, const Variant& b);

private:
    Kind kind_ = Kind::Empty;
    double num_ = 0;  // every numeric kind and Bool (-1/0) fits a double exactly
    QString text_;
};

Variant Abs(const Variant& v);
Variant And(const Variant& a, const Variant& b);
Variant Or(const Variant& a, const Variant& b);

// Conversions: type mismatch for text that is no number, overflow outside
// the target's range. Whole numbers round half to even.
Integer CInt(const Variant& v);
std::int32_t CLng(const Variant& v);
float CSng(const Variant& v);
double CDbl(const Variant& v);

// The indexes of a fixed array, and a computed index checked against them:
// variants and singles become 32-bit integers (half to even) first.
inline constexpr int kFirstIndex = 1;
inline constexpr int kLastIndex = 100;
int checkedIndex(long long index);
int checkedIndex(Integer index);
int checkedIndex(const Variant& index);
int checkedIndex(float index);

// The number a variant loop compares its counter with: text is read with
// its fraction (an end of "2.5" runs 1 and 2); no number is a type mismatch.
Variant loopBound(const Variant& v);

// Double-precision functions of the library.
double Sin(double x);
double Cos(double x);
double Sqr(double x);  // square root
double Pow(double x, double y);

// A value as the print statement shows it: numbers with a leading blank
// (or minus) and a trailing blank; text exactly as held; Empty as nothing.
QString printForm(const Variant& v);
// A value as a prompt's default text shows it: numbers as plain digits.
QString plainText(const Variant& v);
// A floating value with every digit that tells it from its neighbours (9
// significant digits for a single, 17 for a double), where print's 7 and
// 15 could show two values alike.
QString everyDigit(const Variant& v);

}  // namespace rt
