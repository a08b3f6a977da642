// Feeds arbitrary text to the text -> number reader and every conversion,
// and prints a value of every kind made from it. Any crash, sanitizer
// report or broken rule below stops the run.
#include "runtime/errors.h"
#include "runtime/value.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

using rt::Variant;

namespace {

void require(bool rule)
{
    // Traps in every build, unlike assert, which NDEBUG removes.
    if (!rule)
        __builtin_trap();
}

// Runs one conversion. It may fail only with a type mismatch or an overflow that carries a
// message; an exception of another type is not caught and ends the run.
template <class F>
void convert(F f)
{
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        require(e.kind() == rt::ErrorKind::TypeMismatch || e.kind() == rt::ErrorKind::Overflow);
        require(!e.message().isEmpty());
    }
}

// What is printed of a number reads back as that number.
void printsReadably(const Variant& v)
{
    // Both forms are made before the test for a number, so values that are not numeric are put
    // through them too.
    const QString printed = rt::printForm(v);
    const QString plain = rt::plainText(v);
    if (!v.isNumeric())
        return;
    // The sign takes the first place and a space the last: 5 must look like " 5 " and -5 like "-5
    // ".
    require(printed.endsWith(u' ') && (printed.startsWith(u' ') || printed.startsWith(u'-')));
    const auto back = rt::readNumber(plain);
    require(back.has_value());
    const double want = v.number();
    // Integers must come back exactly. Single and Double may differ by a small relative error,
    // plus a tiny absolute one for values near zero, where the relative bound shrinks to nothing.
    if (v.kind() == Variant::Kind::Int16 || v.kind() == Variant::Kind::Int32)
        require(*back == want);
    else if (v.kind() == Variant::Kind::Single)
        require(std::fabs(*back - want) <= 1e-6 * std::fabs(want) + 1e-44);
    else
        require(std::fabs(*back - want) <= 1e-14 * std::fabs(want) + 1e-300);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto number = rt::readNumber(text);
    if (number)
        require(std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }));

    const Variant typed(text);
    convert([&] {
        const rt::Integer i = rt::CInt(typed);
        // Up to half a unit either way is accepted, so 2.5 may become 2 or 3. A conversion that
        // succeeds also requires that the reader took the text.
        require(number && std::fabs(*number - i.value()) <= 0.5);
    });
    convert([&] {
        const std::int32_t l = rt::CLng(typed);
        require(number && std::fabs(*number - l) <= 0.5);
    });
    convert([&] { require(std::isfinite(rt::CSng(typed))); });
    convert([&] { require(std::isfinite(rt::CDbl(typed))); });
    convert([&] { printsReadably(typed + rt::Integer(0)); });
    convert([&] { printsReadably(rt::Abs(typed)); });
    convert([&] { (void)bool(typed == rt::Integer(1)); });

    std::int32_t raw = 0;
    // Input shorter than four bytes fills the front of raw and leaves the rest zero.
    std::memcpy(&raw, data, std::min(size, sizeof raw));
    printsReadably(Variant(rt::Integer::checked(std::int16_t(raw))));
    printsReadably(Variant::fromInt32(raw));
    float single = 0;
    std::memcpy(&single, data, std::min(size, sizeof single));
    if (std::isfinite(single))
        printsReadably(Variant(single));
    if (number && std::isfinite(*number)) {
        printsReadably(Variant(*number));
        // The largest float is about 3.4028e38, so below this limit narrowing cannot give
        // infinity.
        if (std::fabs(*number) <= 3.4e38)
            printsReadably(Variant(float(*number)));
    }
    rt::printForm(Variant(size % 2 == 0));
    rt::printForm(Variant());
    rt::printForm(typed);
    return 0;
}
