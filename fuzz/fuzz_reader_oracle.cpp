// Checks the text -> number reader against the C library's strtod in the C
// locale: for every text the reader accepts, both give the same double (the
// same infinity past the largest one, the same signed zero below the
// smallest). Texts the reader rejects (hex, inf, nan, ...) are not compared.
#include "runtime/value.h"

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale.h>

namespace {

void require(bool rule)
{
    if (!rule)
        __builtin_trap();
}

bool isNumberChar(char c)
{
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    require(cLocale != locale_t(0));

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto number = rt::readNumber(text);
    if (!number)
        return 0;

    // Accepted text is, blanks aside, plain ASCII that strtod reads whole.
    QByteArray ascii = text.trimmed().toLatin1();
    ascii.replace(',', '.');
    for (char c : ascii)
        require(isNumberChar(c));
    char* end = nullptr;
    const double want = strtod_l(ascii.constData(), &end, cLocale);
    require(end == ascii.constData() + ascii.size());

    require(!std::isnan(*number));
    require(*number == want || (std::isinf(*number) && std::isinf(want)));
    require(std::signbit(*number) == std::signbit(want));
    return 0;
}
