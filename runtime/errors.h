// Run-time errors. Solvers never catch them: the click dispatcher does
// (see app.h), reports the message and, for a page that failed to switch
// or to be built only, ends the program.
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

// One line, Russian then English, for a start that cannot open a window.
extern const char* const kNoDisplayMessage;

// Messages quote at most the first 40 characters of the text or value, then "…".
[[noreturn]] void raiseTypeMismatch(const QString& text);
[[noreturn]] void raiseOverflow(const QString& valueText, const QString& range);
[[noreturn]] void raiseIndexOutOfRange(long long index);

// The line under the input prompt's entry field when a text would make it
// longer than `limit` characters: pasted (or dropped), or typed.
enum class EntryWay { Pasted, Typed };
QString entryRefusal(EntryWay way, qsizetype limit);

}  // namespace rt
