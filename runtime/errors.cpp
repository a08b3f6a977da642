#include "errors.h"

#include <QLocale>

namespace rt {

// Plain hyphens, so that a bound copied from a message reads back as a number.
const QString kInt16Range = QStringLiteral("от -32768 до 32767");
const QString kInt32Range = QStringLiteral("от -2147483648 до 2147483647");
// The largest bounds that still convert back without an overflow.
const QString kSingleRange = QStringLiteral("чисел одинарной точности: от -3.402823E+38 до 3.402823E+38");
const QString kDoubleRange =
    QStringLiteral("чисел двойной точности: от -1.79769313486231E+308 до 1.79769313486231E+308");
const QString kNonNegativeRange = QStringLiteral("неотрицательных чисел");

// Printed before the toolkit starts, or instead of its abort; it names
// XWayland too, since the program does not run on Wayland itself.
const char* const kNoDisplayMessage =
    "Zorvat не может открыть окно: ему нужен дисплей X11 (в сеансе Wayland — XWayland); "
    "см. README, раздел «Start it». "
    "/ Zorvat cannot open a window: it needs an X11 display (XWayland in a Wayland session); "
    "see the README, \"Start it\".\n";

namespace {

// What stands in a message for a character that would not show as itself:
// a control picture for C0 controls and DEL, else its code point. Null for
// a character that shows.
QString markFor(char32_t c)
{
    if (c < 0x20)
        return QString(QChar(char16_t(0x2400 + c)));
    if (c == 0x7f)
        return QString(QChar(u'\u2421'));
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:  // a half pair alone
    case QChar::Separator_Line:  // would break the message's line
    case QChar::Separator_Paragraph:
        return QStringLiteral("⟨U+%1⟩").arg(QString::number(uint(c), 16).toUpper().rightJustified(4, u'0'));
    default:
        return {};
    }
}

bool isCombiningMark(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

bool isRightToLeft(char32_t c)
{
    switch (QChar::direction(c)) {
    case QChar::DirR:
    case QChar::DirAL:
    case QChar::DirAN:
        return true;
    default:
        return false;
    }
}

// Typed text as a message shows it: at most the first 40 characters (a long
// answer must not stretch the error box across the screen), each one
// visible, so that no control or formatting character can hide or reorder
// anything. Text with right-to-left letters is isolated from the message's
// own words; other text gets no invisible isolates, so that a number copied
// out of a message reads back. A combining mark whose base is not shown
// (the quote's start, or a character shown by its mark) would sit on the
// guillemet or on the mark: it gets a dotted circle of its own instead.
QString quoted(const QString& text)
{
    constexpr int kShown = 40;
    QString shown;
    bool rightToLeft = false;
    bool based = false;  // the last shown character can carry a combining mark
    int count = 0;
    for (qsizetype i = 0; i < text.size(); ++count) {
        if (count == kShown) {
            shown += u'…';
            break;
        }
        const char32_t c = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()
            ? QChar::surrogateToUcs4(text[i], text[i + 1])
            : char32_t(text[i].unicode());
        const qsizetype units = QChar::requiresSurrogates(c) ? 2 : 1;
        const QString mark = markFor(c);
        if (mark.isNull()) {
            if (!based && isCombiningMark(c))
                shown += u'\u25cc';
            shown += QStringView(text).mid(i, units);
            rightToLeft = rightToLeft || isRightToLeft(c);
            based = true;
        } else {
            shown += mark;
            based = false;
        }
        i += units;
    }
    // First strong isolate ... pop directional isolate.
    return rightToLeft ? u'\u2068' + shown + u'\u2069' : shown;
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

QString entryRefusal(EntryWay way, qsizetype limit)
{
    const QString shown = QLocale(QLocale::Russian).toString(limit);
    return way == EntryWay::Pasted ? QStringLiteral("Не вставлено: текст стал бы длиннее %1 знаков.").arg(shown)
                                   : QStringLiteral("Не введено: текст стал бы длиннее %1 знаков.").arg(shown);
}

void raiseDivisionByZero()
{
    raiseOverflow(QStringLiteral("деление на ноль"), QString());
}

void raiseStuckCounter(const QString& counter, const QString& step, const QString& range)
{
    raiseOverflow(QStringLiteral("счётчик цикла %1 + %2").arg(counter, step), range);
}

void raisePageNotBuilt(const QString& page)
{
    throw RuntimeError(ErrorKind::PageBuild, QStringLiteral("Не удалось создать окно %1.").arg(page));
}

void raiseNoControl(const QString& page, const QString& name, bool button)
{
    throw RuntimeError(ErrorKind::PageBuild,
                       QStringLiteral("Не удалось создать окно %1: в нём нет %2 %3.")
                           .arg(page, button ? QStringLiteral("кнопки") : QStringLiteral("элемента"), name));
}

void raisePageSwitchFailed(const QString& page, bool show)
{
    throw RuntimeError(ErrorKind::PageSwitch, QStringLiteral("Не удалось %1 окно %2.")
                                                  .arg(show ? QStringLiteral("показать") : QStringLiteral("скрыть"), page));
}

QString faultMessage(const QString& what)
{
    const QString message = QStringLiteral("Внутренняя ошибка программы; программа закрыта.");
    return what.isEmpty() ? message : message + u'\n' + what;
}

const QString kUnnamedEntryName = QStringLiteral("Введите число");

}  // namespace rt
