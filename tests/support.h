// Scripted prompts and a recorder of error reports, and helpers that drive
// the real program the way a user does.
#pragma once

#include "printers.h"

#include "menu/slots.h"
#include "runtime/app.h"
#include "runtime/errors.h"
#include "runtime/page.h"
#include "runtime/services.h"

#include <QAbstractButton>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QInputDialog;
class QLineEdit;

#include <deque>
#include <functional>
#include <ostream>
#include <optional>
#include <vector>

namespace test {

// An answer typed at a prompt; Cancel() presses the cancel button.
struct Answer {
    Answer(const char* text) : text(QString::fromUtf8(text)) {}
    Answer(const QString& text) : text(text) {}
    static Answer Cancel() { Answer a(""); a.text.reset(); return a; }
    std::optional<QString> text;
};
inline const Answer Cancel = Answer::Cancel();

struct Prompt {
    QString text, title, defaultText;
};

// Runs `act` on each real prompt as it comes up, then presses its OK button.
class PromptHand {
public:
    explicit PromptHand(std::function<void(QInputDialog&, QLineEdit&)> act);
    int prompts = 0;

private:
    std::function<void(QInputDialog&, QLineEdit&)> act_;
    QTimer poll_;
    QPointer<QWidget> last_;
};

class ScriptedServices : public rt::Services {
public:
    ScriptedServices() { rt::setServices(this); }
    ~ScriptedServices() override { rt::setServices(nullptr); }

    void answer(std::vector<Answer> answers) { answers_.assign(answers.begin(), answers.end()); }
    void answerEach(const QStringList& texts) { for (const QString& t : texts) answers_.push_back(Answer(t)); }

    std::optional<QString> prompt(const QString& text, const QString& title, const QString& defaultText) override
    {
        prompts.push_back({text, title, defaultText});
        if (answers_.empty()) {
            unanswered = true;
            return std::nullopt;
        }
        Answer a = answers_.front();
        answers_.pop_front();
        return a.text;
    }
    void reportError(const QString& message) override { errors.push_back(message); }
    void endProgram(int status) override { exitStatuses.push_back(status); }

    std::vector<Prompt> prompts;
    QStringList errors;
    std::vector<int> exitStatuses;
    bool unanswered = false;  // a prompt came with no scripted answer left
    size_t answersLeft() const { return answers_.size(); }

private:
    std::deque<Answer> answers_;
};

// A fresh program, started as the real one is: the previous one ends (its
// pages destroyed), then Form1 is created and shown.
void startProgram();
// Ends the running program, if any; main() does so before the toolkit goes.
void endProgram();
// Each test starts as the process did: no program, the run-time layer's
// state reset, and the application palette, active window and clipboard
// as they were before the first test. The first call notes them.
void resetState();
// Clicks the named button of page FormN.
void click(int form, const QString& button);
// Opens task page FormN from the menu, as its task button does.
void openTask(int form);
// Clicks the solve button of FormN and returns what the page shows after.
QStringList solve(int form);
rt::Page& pageOf(int form);

// Two runs of FormN on a fresh program, with a visit to the menu between
// them as a user comes back to a task: each run's prompts, and what the page
// shows after both. Checks that each run asks for exactly its answers and
// that no error is reported.
struct TwoRuns {
    std::vector<Prompt> first, second;
    QStringList printed;
};
TwoRuns runTwice(int form, const std::vector<Answer>& first, const std::vector<Answer>& second);

// A typed size, then `count` copies of one typed element.
std::vector<Answer> sizeThen(const QString& size, int count, const QString& element);
// A 16-bit number as it stands on the page: " 5 " or "-5 ".
inline QString printed(int value)
{
    return value < 0 ? QString::number(value) + u' ' : u' ' + QString::number(value) + u' ';
}
// `count` copies of one printed item, as an echo line shows them.
inline QString echoOf(int count, const QString& item) { return item.repeated(count); }
// The echo line of typed numbers, each printed in turn.
inline QString echoOf(const QList<int>& values)
{
    QString line;
    for (int v : values)
        line += printed(v);
    return line;
}

// The prompt texts the pages share.
inline const QString kSizePrompt = QStringLiteral("Введите размер массива");
inline const QString kSetPrompt = QStringLiteral("заданный набор чисел");

// The kind of run-time error `f` raises, nullopt when it raises none.
template <class F>
std::optional<rt::ErrorKind> errorOf(F f)
{
    try {
        f();
    } catch (const rt::RuntimeError& e) {
        return e.kind();
    }
    return std::nullopt;
}

// The start of each kind of error report.
inline const QString kTypeMismatch = QStringLiteral("Несоответствие типа");
inline const QString kOverflow = QStringLiteral("Переполнение");
inline const QString kIndexOutOfRange = QStringLiteral("Индекс вне диапазона");

// One row of a solver table: the answers typed, what the page shows after
// the run, and the kind of error reported (empty when none).
struct SolverCase {
    const char* name;
    std::vector<Answer> answers;
    QStringList printed;
    QString error = {};
};

inline void PrintTo(const SolverCase& c, std::ostream* os) { *os << c.name; }

// Runs the case on a fresh program and checks prompts used up, the page and
// the error report.
void expectRun(int form, const SolverCase& c);
// For INSTANTIATE_TEST_SUITE_P's name generator.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const { return info.param.name; }
};

}  // namespace test
