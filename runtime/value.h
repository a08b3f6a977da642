// The number model the solvers compute with: a 16-bit integer that checks
// every sum and difference, singles and doubles as plain float/double, and
// one tagged Variant. Every rule (reading text, conversions, arithmetic,
// comparisons, And/Or, truth, formatting) lives in value.cpp.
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

#include <cstdint>
#include <optional>

namespace rt {

// The one text -> number reader: blanks around, an optional sign, digits
// with at most one '.' or ',' and an optional exponent. Anything else is
// no number (nullopt). The value is the nearest double to the text, however
// many digits it has: infinite beyond the largest double, 0 below the
// smallest.
std::optional<double> readNumber(const QString& text);

// Half to even, as every conversion to a whole number rounds.
double roundHalfEven(double v);

// A 16-bit signed integer whose every +, - and construction is checked.
class Integer {
public:
    constexpr Integer() = default;
    Integer(int v);  // overflow outside -32768..32767

    std::int16_t value() const { return v_; }

    friend Integer operator+(Integer a, Integer b) { return Integer(int(a.v_) + int(b.v_)); }
    friend Integer operator-(Integer a, Integer b) { return Integer(int(a.v_) - int(b.v_)); }
    friend Integer operator-(Integer a) { return Integer(-int(a.v_)); }
    friend bool operator==(Integer a, Integer b) { return a.v_ == b.v_; }
    friend bool operator!=(Integer a, Integer b) { return a.v_ != b.v_; }
    friend bool operator<(Integer a, Integer b) { return a.v_ < b.v_; }
    friend bool operator<=(Integer a, Integer b) { return a.v_ <= b.v_; }
    friend bool operator>(Integer a, Integer b) { return a.v_ > b.v_; }
    friend bool operator>=(Integer a, Integer b) { return a.v_ >= b.v_; }

private:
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

}  // namespace rt
