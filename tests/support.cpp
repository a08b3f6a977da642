/*
 * Drives the real pages from a test by clicking their buttons. One program at a time lives in a
 * file-level pointer, and the click helpers reach its pages through the menu's slots. solve opens
 * a task page when needed; runTwice and expectRun wrap it with scripted answers and check what was
 * asked, printed and reported.
 */
#include "support.h"

#include "pages/forms.h"
#include "pages/taskpage.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QInputDialog>
#include <QLineEdit>

#include <memory>

namespace test {

PromptHand::PromptHand(std::function<void(QInputDialog&, QLineEdit&)> act) : act_(std::move(act))
{
    QObject::connect(&poll_, &QTimer::timeout, [this] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == last_)
            return;
        // Noted before act_ runs: if act_ lets events through, the timer fires again and must not
        // handle the same dialog twice. Being a QPointer, last_ turns null when the dialog is
        // destroyed, so a later one at the same address still counts as new.
        last_ = dialog;
        ++prompts;
        act_(*dialog, *dialog->findChild<QLineEdit*>());
        dialog->accept();
    });
    poll_.start(5);
}

namespace {
std::unique_ptr<rt::Program> program;
}  // namespace

void startProgram()
{
    rt::testing::clearFailures();
    // make_unique runs before the assignment drops the old program, so without this call two would
    // exist at once.
    endProgram();
    program = std::make_unique<rt::Program>(pages::project());
}

void endProgram()
{
    program.reset();
}

void resetState()
{
    static const QPalette startUpPalette = QApplication::palette();
    endProgram();
    rt::testing::resetState();
    if (QApplication::palette() != startUpPalette)
        QApplication::setPalette(startUpPalette);
    QApplication::setActiveWindow(nullptr);
    QGuiApplication::clipboard()->clear();
}

rt::Page& pageOf(int form)
{
    return menu::page(form);
}

void click(int form, const QString& button)
{
    auto* b = menu::slot(form).page()->control<QAbstractButton>(button);
    // A failed ASSERT leaves only this function; solve and openTask carry on after it.
    ASSERT_NE(b, nullptr) << button.toStdString();
    b->click();
}

void openTask(int form)
{
    if (!menu::slot(1).page())
        startProgram();
    // Buttons are numbered one below their forms: Form2 opens with Command1.
    click(1, QStringLiteral("Command%1").arg(form - 1));
}

QStringList solve(int form)
{
    // A page already on view is kept, so solving again adds to that same page.
    if (!menu::slot(form).page() || !menu::slot(form).page()->isVisible())
        openTask(form);
    click(form, pages::solveButtonName(form));
    return menu::slot(form).page()->printedText();
}

std::vector<Answer> sizeThen(const QString& size, int count, const QString& element)
{
    std::vector<Answer> answers{Answer(size)};
    answers.insert(answers.end(), size_t(count), Answer(element));
    return answers;
}

TwoRuns runTwice(int form, const std::vector<Answer>& first, const std::vector<Answer>& second)
{
    ScriptedServices script;
    startProgram();
    TwoRuns runs;
    const auto run = [&](const std::vector<Answer>& answers, std::vector<Prompt>& prompts) {
        script.prompts.clear();
        script.answer(answers);
        solve(form);
        prompts = script.prompts;
        EXPECT_EQ(script.answersLeft(), 0u) << "answers not asked for";
        // The flag is not cleared between runs, so running short in the first fails this check in
        // both.
        EXPECT_FALSE(script.unanswered) << "more prompts than answers";
    };
    run(first, runs.first);
    click(form, pages::menuButtonName(form));
    openTask(form);
    run(second, runs.second);
    runs.printed = menu::slot(form).page()->printedText();
    EXPECT_TRUE(script.errors.isEmpty()) << script.errors.join(u'\n').toStdString();
    EXPECT_TRUE(script.exitStatuses.empty());
    return runs;
}

void expectRun(int form, const SolverCase& c)
{
    ScriptedServices script;
    startProgram();
    script.answer(c.answers);
    EXPECT_EQ(solve(form), c.printed);
    EXPECT_EQ(script.answersLeft(), 0u) << "answers not asked for";
    EXPECT_FALSE(script.unanswered) << "more prompts than answers";
    if (c.error.isEmpty()) {
        EXPECT_TRUE(script.errors.isEmpty()) << script.errors.join(u'\n').toStdString();
    } else {
        // Must stop here on a mismatch, since errors[0] needs an entry.
        ASSERT_EQ(script.errors.size(), 1);
        EXPECT_TRUE(script.errors[0].startsWith(c.error)) << script.errors[0].toStdString();
    }
    EXPECT_TRUE(script.exitStatuses.empty()) << "a solver's error must not end the program";
}

}  // namespace test
