// Run-time errors, with the words of their reports and of the run-time
// layer's other reports. Solvers never catch them: the click dispatcher
// does (see app.h), reports the message and, for a page that failed to
// switch or to be built only, ends the program.
#pragma once

#include <QString>

#include <exception>

namespace rt {

enum class ErrorKind {
    TypeMismatch,
    Overflow,
    IndexOutOfRange,
    PageSwitch,  // a show or hide that failed
    PageBuild,   // a page that cannot be built, or has no control its code names
};

class RuntimeError : public std::exception {
public:
    RuntimeError(ErrorKind kind, QString message)
        : kind_(kind), message_(std::move(message)), utf8_(message_.toUtf8()) {}
    ErrorKind kind() const { return kind_; }
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    ErrorKind kind_;
    QString message_;
    QByteArray utf8_;
};

// The ranges an overflow message names, one per target kind.
extern const QString kInt16Range;
extern const QString kInt32Range;
extern const QString kSingleRange;
extern const QString kDoubleRange;
// The range of a square root's argument.
extern const QString kNonNegativeRange;

// One line, Russian then English, for a start that cannot open a window.
extern const char* const kNoDisplayMessage;

// Messages quote at most the first 40 characters of the text or value, then "…".
[[noreturn]] void raiseTypeMismatch(const QString& text);
[[noreturn]] void raiseOverflow(const QString& valueText, const QString& range);
[[noreturn]] void raiseIndexOutOfRange(long long index);
[[noreturn]] void raiseDivisionByZero();
// A loop counter that its step, added in the counter's own precision,
// leaves as it was.
[[noreturn]] void raiseStuckCounter(const QString& counter, const QString& step, const QString& range);

// A page that cannot be built: its description made none, or it has no
// control (a button, or any other) of a name its code uses.
[[noreturn]] void raisePageNotBuilt(const QString& page);
[[noreturn]] void raiseNoControl(const QString& page, const QString& name, bool button);
// A show or hide of a page that failed.
[[noreturn]] void raisePageSwitchFailed(const QString& page, bool show);

// The report of a fault of the program (see guarded in app.h); `what` is
// the exception's own text, empty when it has none.
QString faultMessage(const QString& what);

// What a screen reader calls a prompt's entry when the prompt shows no text.
extern const QString kUnnamedEntryName;

// The line under the input prompt's entry field when a text would make it
// longer than `limit` characters: pasted (or dropped), or typed.
enum class EntryWay { Pasted, Typed };
QString entryRefusal(EntryWay way, qsizetype limit);

}  // namespace rt
