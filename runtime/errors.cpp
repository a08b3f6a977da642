#include "errors.h"

namespace rt {

// Plain hyphens, so that a bound copied from a message reads back as a number.
const QString kInt16Range = QStringLiteral("от -32768 до 32767");
const QString kInt32Range = QStringLiteral("от -2147483648 до 2147483647");
// The largest bounds that still convert back without an overflow.
const QString kSingleRange = QStringLiteral("чисел одинарной точности: от -3.402823E+38 до 3.402823E+38");
const QString kDoubleRange =
    QStringLiteral("чисел двойной точности: от -1.79769313486231E+308 до 1.79769313486231E+308");

namespace {

// Typed text as a message shows it: a long answer must not stretch the
// error box across the screen.
QString quoted(const QString& text)
{
    constexpr int kShown = 40;
    int shown = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isLowSurrogate())
            continue;  // the second half of a character already counted
        if (shown == kShown)
            return text.left(i) + u'…';
        ++shown;
    }
    return text;
}

}  // namespace

void raiseTypeMismatch(const QString& text)
{
    const QString what = text.trimmed().isEmpty() ? QStringLiteral("пустой ввод")
                                                  : QStringLiteral("«%1»").arg(quoted(text));
    throw RuntimeError(ErrorKind::TypeMismatch,
                       QStringLiteral("Несоответствие типа: %1 — не число.").arg(what));
}

void raiseOverflow(const QString& valueText, const QString& range)
{
    const QString shown = quoted(valueText);
    const QString message = range.isEmpty()
        ? QStringLiteral("Переполнение: %1.").arg(shown)
        : QStringLiteral("Переполнение: %1 — вне диапазона %2.").arg(shown, range);
    throw RuntimeError(ErrorKind::Overflow, message);
}

void raiseIndexOutOfRange(long long index)
{
    throw RuntimeError(ErrorKind::IndexOutOfRange,
                       QStringLiteral("Индекс вне диапазона: индекс %1 — вне диапазона от 1 до 100.")
                           .arg(index));
}

}  // namespace rt
