/*
 * Gives dynamically typed values their arithmetic, comparison, conversion and text forms. Operands
 * first become a number with a kind, text being parsed on the way, and the two kinds then decide
 * the kind of the result. Whole results widen when they outgrow their range, while conversions to
 * a fixed type raise an error instead. The checks rely on the raise functions not returning, since
 * the code after them uses the value as valid.
 */
#include "value.h"

#include "errors.h"

#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace rt {

namespace {

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// With 7 digits, 12345678 becomes "1.234568E+07" while 1234567 stays as it is.
QString formatFloat(double v, int digits)
{
    // 'G' gives at most `digits` significant digits, drops trailing zeros
    // and switches to exponent form when the magnitude needs it.
    QString s = QString::number(v, 'G', digits);
    if (s.startsWith(u'.'))
        s.prepend(u'0');
    else if (s.startsWith(QLatin1String("-.")))
        s.insert(1, u'0');
    return s;
}

// A numeric operand of variant arithmetic, with the kind that ranks it.
struct Num {
    // After conversion this is one of Int16, Int32, Single or Double; Empty and Bool have become
    // Int16, and Text has become Double.
    Variant::Kind kind;
    double v;
};

// Text too large for a double reads as infinite here, so that a conversion
// can name its own target's range.
Num numericOrInfinite(const Variant& x)
{
    using K = Variant::Kind;
    switch (x.kind()) {
    case K::Empty:
        return {K::Int16, 0};
    case K::Bool:
        return {K::Int16, x.number()};
    case K::Text: {
        auto d = readNumber(x.text());
        if (!d)
            raiseTypeMismatch(x.text());
        return {K::Double, *d};
    }
    default:
        return {x.kind(), x.number()};
    }
}

// The strict form for arithmetic and comparison: the text "1e400" raises an overflow of the double
// range here, while CInt, CLng and CSng use the form above and report their own range.
Num numeric(const Variant& x)
{
    const Num r = numericOrInfinite(x);
    if (x.kind() == Variant::Kind::Text && std::isinf(r.v))
        raiseOverflow(x.text().trimmed(), kDoubleRange);
    return r;
}

int rank(Variant::Kind k)
{
    using K = Variant::Kind;
    switch (k) {
    case K::Int16: return 0;
    case K::Int32: return 1;
    case K::Single: return 2;
    default: return 3;
    }
}

// The wider kind wins, so Int16 with Single gives Single. Int32 with Single is the exception:
// 16777217 already has no exact single.
Variant::Kind resultKind(Variant::Kind a, Variant::Kind b)
{
    using K = Variant::Kind;
    if ((a == K::Int32 && b == K::Single) || (a == K::Single && b == K::Int32))
        return K::Double;  // a single cannot hold every 32-bit value
    return rank(a) >= rank(b) ? a : b;
}

// Both bounds are exact as doubles, and a NaN fails the comparisons, so a true result makes the
// cast to 32 bits defined.
bool fitsInt32(double v) { return v >= -2147483648.0 && v <= 2147483647.0; }

// A whole-number result that leaves its range widens instead of failing.
Variant wholeResult(Variant::Kind kind, double v)
{
    // 30000 + 10000 leaves Int16 and becomes Int32 40000; 2147483647 + 1 becomes a Double. An
    // Int32 result is not narrowed back, however small it is.
    if (kind == Variant::Kind::Int16 && Integer::fits(v))
        return Variant(Integer::checked((long long)v));
    if (fitsInt32(v))
        return Variant::fromInt32(std::int32_t(v));
    return Variant(v);
}

template <class Op>
Variant arith(const Variant& a, const Variant& b, Op op)
{
    const Num x = numeric(a), y = numeric(b);
    const auto kind = resultKind(x.kind, y.kind);
    switch (kind) {
    case Variant::Kind::Single: {
        // The operation runs in float, so the result is rounded as a single.
        const float r = op(float(x.v), float(y.v));
        // The operation is repeated in double for the message, which can then show the number that
        // did not fit rather than an infinity.
        if (std::isinf(r))
            raiseOverflow(formatFloat(op(x.v, y.v), 7), kSingleRange);
        return Variant(r);
    }
    case Variant::Kind::Double: {
        const double r = op(x.v, y.v);
        if (std::isinf(r))
            raiseOverflow(formatFloat(r, 15), kDoubleRange);
        return Variant(r);
    }
    default:
        // Whole operands are combined as doubles, which hold the sum or difference of two 32-bit
        // values exactly, so nothing wraps before the range is checked.
        return wholeResult(kind, op(x.v, y.v));
    }
}

bool isTextLike(const Variant& v)
{
    return v.kind() == Variant::Kind::Text || v.kind() == Variant::Kind::Empty;
}

// -1, 0 or 1 as a compares with b.
int compare(const Variant& a, const Variant& b)
{
    // Two texts, or a text and an Empty, compare as text, so "10" is less than "9". Against a
    // number the text is parsed, so "10" is greater than 9. Two Empty values take the numeric path
    // and are equal as zeros.
    if (isTextLike(a) && isTextLike(b) && (a.kind() == Variant::Kind::Text || b.kind() == Variant::Kind::Text)) {
        const int c = QString::compare(a.text(), b.text(), Qt::CaseSensitive);
        return (c > 0) - (c < 0);
    }
    const double x = numeric(a).v, y = numeric(b).v;
    return (x > y) - (x < y);
}

// The kinds whose value fits 16 bits, so that And and Or of two of them can stay Int16.
bool isWholeKind(Variant::Kind k)
{
    using K = Variant::Kind;
    return k == K::Int16 || k == K::Bool || k == K::Empty;
}

}  // namespace

// Accepts a point or a comma as the separator. "-0,05" leaves the digits "5" and exponent -1, that
// is 0.5 x 10^-1 with the sign put back at the end; "1200" leaves "12" and exponent 4. Returns
// nullopt for text that is not wholly a number, and a signed infinity or zero for one too large or
// too small.
std::optional<double> readNumber(const QString& text)
{
    // The value is 0.<digits> x 10^exponent, with the leading and trailing
    // zeros of the digits dropped; the scale is decided from the exponent
    // before any digit is converted, so no length of text and no size of
    // exponent can turn a huge number into a small one or the reverse.
    const QString s = text.trimmed();
    const qsizetype n = s.size();
    qsizetype i = 0;
    bool negative = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-'))
        negative = s[i++] == u'-';
    std::string digits;
    long long exponent = 0;
    bool anyDigit = false;
    bool separator = false;
    for (; i < n; ++i) {
        if (isDigit(s[i])) {
            anyDigit = true;
            if (!digits.empty() || s[i] != u'0')
                digits += char(s[i].unicode());
            if (!separator && !digits.empty())
                ++exponent;  // a digit before the point
            else if (separator && digits.empty())
                --exponent;  // a zero between the point and the first digit
        } else if ((s[i] == u'.' || s[i] == u',') && !separator) {
            separator = true;
        } else {
            // A second separator also stops the scan here, so "1.000,5" is rejected below as
            // having text left over.
            break;
        }
    }
    // Empty text, a lone sign and a lone separator end here.
    if (!anyDigit)
        return std::nullopt;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (s[i] == u'+' || s[i] == u'-'))
            negativeExponent = s[i++] == u'-';
        // Saturates far beyond any double's range, so it cannot wrap.
        constexpr long long kExponentCap = 1'000'000'000'000'000;
        long long written = 0;
        const qsizetype first = i;
        // Capping at each digit keeps the next multiplication by ten inside a long long, however
        // many digits follow.
        for (; i < n && isDigit(s[i]); ++i)
            written = std::min(written * 10 + (s[i].unicode() - u'0'), kExponentCap);
        // An "e" with no digits after it, as in "1e" or "1e+", makes the whole text invalid.
        if (i == first)
            return std::nullopt;
        exponent += negativeExponent ? -written : written;
    }
    if (i != n)
        return std::nullopt;

    const double zero = negative ? -0.0 : 0.0;
    const double infinite = negative ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
    // The exponent counts from the front of the digits, so dropping zeros at the end leaves the
    // value unchanged.
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    if (digits.empty())
        return zero;
    // Beyond these the value is past the largest double (about 1.8e308) or
    // below half the smallest one (about 4.9e-324) whatever its digits.
    if (exponent > 310)
        return infinite;
    if (exponent < -330)
        return zero;

    // from_chars ignores the locale and expects a point, so the number is rebuilt in that form
    // whichever separator was typed.
    const std::string ascii = "0." + digits + 'e' + std::to_string(exponent);
    double value = 0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // The same error code covers too large and too small; the sign of the exponent tells them
    // apart.
    if (ec == std::errc::result_out_of_range)
        return exponent > 0 ? infinite : zero;
    if (ec != std::errc() || end != ascii.data() + ascii.size())
        return std::nullopt;
    return negative ? -value : value;
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double roundHalfEven(double v)
{
    return std::nearbyint(v);  // the default rounding mode is to nearest, ties to even
}

// Checks the range before narrowing, so a value that does not fit raises an error instead of
// wrapping.
Integer Integer::checked(long long v)
{
    if (!fits(v))
        raiseOverflow(QString::number(v), kInt16Range);
    Integer r;
    r.v_ = std::int16_t(v);
    return r;
}

// The remainder takes the sign of the first operand: -7 and 3 give -1.
Integer Mod(Integer a, Integer b)
{
    if (b.value() == 0)
        raiseDivisionByZero();
    return Integer::checked(a.value() % b.value());
}

// -32768 raises an overflow here, since 32768 does not fit; the Variant form below widens it to
// Int32.
Integer Abs(Integer a) { return Integer::checked(std::abs(int(a.value()))); }

Variant::Variant(Integer v) : kind_(Kind::Int16), num_(v.value()) {}

// Picks the smallest whole kind: 5 is Int16, 40000 is Int32.
Variant::Variant(int v) : kind_(Integer::fits(v) ? Kind::Int16 : Kind::Int32), num_(v) {}

Variant::Variant(float v) : kind_(Kind::Single), num_(v) {}

Variant::Variant(double v) : kind_(Kind::Double), num_(v) {}

// True is -1, all bits set, so a bitwise And with a number keeps that number.
Variant::Variant(bool v) : kind_(Kind::Bool), num_(v ? -1 : 0) {}

Variant::Variant(const QString& text) : kind_(Kind::Text), text_(text) {}

Variant::Variant(const char* text) : kind_(Kind::Text), text_(QString::fromUtf8(text)) {}

// Keeps the Int32 kind even for a small value, which the int constructor would make Int16.
Variant Variant::fromInt32(std::int32_t v)
{
    Variant r;
    r.kind_ = Kind::Int32;
    r.num_ = v;
    return r;
}

bool Variant::isNumeric() const
{
    return kind_ == Kind::Int16 || kind_ == Kind::Int32 || kind_ == Kind::Single || kind_ == Kind::Double;
}

Variant::operator bool() const
{
    switch (kind_) {
    case Kind::Empty: return false;
    // Text is judged by its number, so "0,0" is false, and text that is not a number raises a type
    // mismatch.
    case Kind::Text: return numeric(*this).v != 0;
    default: return num_ != 0;
    }
}

// Only two texts are joined: "1" + "2" is "12", but "1" + 2 is the Double 3.
Variant operator+(const Variant& a, const Variant& b)
{
    if (a.kind() == Variant::Kind::Text && b.kind() == Variant::Kind::Text)
        return Variant(a.text() + b.text());
    return arith(a, b, [](auto x, auto y) { return x + y; });
}

Variant operator-(const Variant& a, const Variant& b)
{
    return arith(a, b, [](auto x, auto y) { return x - y; });
}

// The result is a Double whatever the operands, so 7 / 2 is 3.5. Zero is tested first, so 0 / 0 is
// also reported as a division by zero.
Variant operator/(const Variant& a, const Variant& b)
{
    const double x = numeric(a).v, y = numeric(b).v;
    if (y == 0)
        raiseDivisionByZero();
    if (std::isinf(x / y))
        raiseOverflow(formatFloat(x / y, 15), kDoubleRange);
    return Variant(x / y);
}

Variant operator==(const Variant& a, const Variant& b) { return Variant(compare(a, b) == 0); }
Variant operator!=(const Variant& a, const Variant& b) { return Variant(compare(a, b) != 0); }
Variant operator<(const Variant& a, const Variant& b) { return Variant(compare(a, b) < 0); }
Variant operator<=(const Variant& a, const Variant& b) { return Variant(compare(a, b) <= 0); }
Variant operator>(const Variant& a, const Variant& b) { return Variant(compare(a, b) > 0); }
Variant operator>=(const Variant& a, const Variant& b) { return Variant(compare(a, b) >= 0); }

Variant Abs(const Variant& v)
{
    const Num x = numeric(v);
    switch (x.kind) {
    case Variant::Kind::Single: return Variant(std::fabs(float(x.v)));
    case Variant::Kind::Double: return Variant(std::fabs(x.v));
    default: return wholeResult(x.kind, std::fabs(x.v));
    }
}

namespace {

// Two Bools give a Bool. Other operands are rounded to 32 bits and combined bit by bit: 6 And 3 is
// 2, and True And 4 is 4.
template <class Op>
Variant logical(const Variant& a, const Variant& b, Op op)
{
    if (a.kind() == Variant::Kind::Bool && b.kind() == Variant::Kind::Bool)
        return Variant(bool(op(a.number() != 0, b.number() != 0)));
    const std::int32_t r = op(CLng(a), CLng(b));
    // Both operands fit 16 bits here, and And or Or of two such values does too, so the check
    // cannot fail.
    if (isWholeKind(a.kind()) && isWholeKind(b.kind()))
        return Variant(Integer::checked(r));
    return Variant::fromInt32(r);
}

}  // namespace

Variant And(const Variant& a, const Variant& b)
{
    return logical(a, b, [](auto x, auto y) { return x & y; });
}

Variant Or(const Variant& a, const Variant& b)
{
    return logical(a, b, [](auto x, auto y) { return x | y; });
}

namespace {

// What an overflow message shows of the value converted.
QString shownValue(const Variant& v)
{
    // Text is shown as typed, because its number may have been read as infinite.
    return v.kind() == Variant::Kind::Text ? v.text().trimmed() : plainText(v);
}

}  // namespace

Integer CInt(const Variant& v)
{
    // Rounding comes before the range check: 32767.4 becomes 32767 and fits, while 32767.5 becomes
    // 32768 and overflows. Infinite text fails the same check.
    const double r = roundHalfEven(numericOrInfinite(v).v);
    if (!Integer::fits(r))
        raiseOverflow(shownValue(v), kInt16Range);
    return Integer::checked((long long)r);
}

std::int32_t CLng(const Variant& v)
{
    const double r = roundHalfEven(numericOrInfinite(v).v);
    if (!fitsInt32(r))
        raiseOverflow(shownValue(v), kInt32Range);
    return std::int32_t(r);
}

float CSng(const Variant& v)
{
    const Num x = numericOrInfinite(v);
    // Tested while still a double, because a value beyond the float range must not reach the cast.
    if (std::fabs(x.v) > std::numeric_limits<float>::max())
        raiseOverflow(shownValue(v), kSingleRange);
    return float(x.v);
}

double CDbl(const Variant& v)
{
    return numeric(v).v;
}

// Both bounds are valid indexes. The long long parameter lets the other overloads pass their value
// on without narrowing it first.
int checkedIndex(long long index)
{
    if (index < kFirstIndex || index > kLastIndex)
        raiseIndexOutOfRange(index);
    return int(index);
}

int checkedIndex(Integer index) { return checkedIndex((long long)index.value()); }
int checkedIndex(const Variant& index) { return checkedIndex((long long)CLng(index)); }
// A fractional index is rounded as CLng does it, so 2.5 selects 2.
int checkedIndex(float index) { return checkedIndex((long long)CLng(Variant(index))); }

// Text and Empty become a Double once, so an unreadable bound raises its error here and later
// comparisons with the bound are numeric.
Variant loopBound(const Variant& v)
{
    if (v.kind() == Variant::Kind::Text || v.kind() == Variant::Kind::Empty)
        return Variant(CDbl(v));
    return v;
}

double Sin(double x) { return std::sin(x); }
double Cos(double x) { return std::cos(x); }
double Pow(double x, double y) { return std::pow(x, y); }

double Sqr(double x)
{
    if (x < 0)
        raiseOverflow(formatFloat(x, 15), kNonNegativeRange);
    return std::sqrt(x);
}

QString plainText(const Variant& v)
{
    using K = Variant::Kind;
    switch (v.kind()) {
    case K::Empty: return QString();
    case K::Text: return v.text();
    case K::Bool: return v.number() != 0 ? QStringLiteral("True") : QStringLiteral("False");
    case K::Int16:
    // Printed as an integer, so a large Int32 shows all its digits and never an exponent.
    case K::Int32: return QString::number(qint64(v.number()));
    case K::Single: return formatFloat(v.number(), 7);
    case K::Double: return formatFloat(v.number(), 15);
    }
    return QString();
}

// A number gets a leading space in place of a minus sign and a trailing space: 5 prints as " 5 "
// and -5 as "-5 ". Text, Bool and Empty are not padded.
QString printForm(const Variant& v)
{
    if (!v.isNumeric())
        return plainText(v);
    const QString digits = plainText(v);
    return (digits.startsWith(u'-') ? digits : u' ' + digits) + u' ';
}

QString everyDigit(const Variant& v)
{
    return QString::number(v.number(), 'g', v.kind() == Variant::Kind::Single ? 9 : 17);
}

}  // namespace rt
