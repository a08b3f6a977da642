#include "errors.h"

namespace rt {

void raiseTypeMismatch(const QString& text)
{
    const QString what = text.trimmed().isEmpty() ? QStringLiteral("пустой ввод")
                                                  : QStringLiteral("«%1»").arg(text);
    throw RuntimeError(ErrorKind::TypeMismatch,
                       QStringLiteral("Несоответствие типа: %1 — не число.").arg(what));
}

void raiseOverflow(const QString& valueText, const QString& range)
{
    const QString message = range.isEmpty()
        ? QStringLiteral("Переполнение: %1.").arg(valueText)
        : QStringLiteral("Переполнение: %1 — вне диапазона %2.").arg(valueText, range);
    throw RuntimeError(ErrorKind::Overflow, message);
}

void raiseIndexOutOfRange(long long index)
{
    throw RuntimeError(ErrorKind::IndexOutOfRange,
                       QStringLiteral("Индекс вне диапазона: индекс %1 — вне диапазона от 1 до 100.")
                           .arg(index));
}

}  // namespace rt
