// Each test starts from the program's start-up state: every piece of state
// that outlives a program is set, seen, and gone after the reset that the
// test main makes before each test.
#include "support.h"

#include "pages/forms.h"
#include "runtime/activation.h"
#include "runtime/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace {

// A piece of state as two actions: set brings it about, present tells whether it is there. Looking
// may itself start a program or use the state up, so neither call is free of effects.
struct Piece {
    const char* name;
    std::function<void()> set;
    std::function<bool()> present;
};

void expectGoneAfterAReset(const Piece& piece)
{
    SCOPED_TRACE(piece.name);
    piece.set();
    // Seen without a reset, so the check below can tell.
    EXPECT_TRUE(piece.present());
    piece.set();
    test::resetState();
    EXPECT_FALSE(piece.present());
    test::resetState();
}

TEST(StartUpState, EveryPieceThatOutlivesATestIsReset)
{
    const QPalette startUpPalette = QApplication::palette();
    QWidget window;  // a plain window with one of our buttons, no page
    window.resize(100, 100);
    auto* button = new rt::CommandButton(&window);
    window.show();
    const auto focusButton = [&] {
        QApplication::setActiveWindow(&window);
        button->setFocus(Qt::OtherFocusReason);
    };
    test::ScriptedServices outlived;
    std::optional<rt::RunningClick> click;

    const Piece pieces[] = {
        {"the running program", [] { test::startProgram(); }, [] { return rt::Program::running() != nullptr; }},
        {"a planned page failure", [] { rt::testing::failNext(rt::PageOperation::Show, "Form1"); },
         [] {
             test::ScriptedServices script;
             test::endProgram();
             const rt::Program program(pages::project());
             return !program.started();
         }},
        {"the warm-up done",
         [] {
             test::startProgram();
             EXPECT_TRUE(QTest::qWaitFor([] { return rt::testing::warmedUp(); }, 5000));
             test::endProgram();
         },
         [] {
             test::startProgram();
             const bool done = rt::testing::warmedUp();  // the new program has none to do
             test::endProgram();
             return done;
         }},
        {"scripted services", [&] { rt::setServices(&outlived); }, [&] { return &rt::services() == &outlived; }},
        {"a running click",
         [&] {
             click.reset();
             click.emplace(&window);
         },
         [] { return rt::RunningClick::owner() != nullptr; }},
        {"the keyboard in use",
         [&] {
             focusButton();
             QTest::keyClick(button, Qt::Key_Shift);
         },
         [&] {
             focusButton();
             return rt::showsKeyboardFocus(button);
         }},
        {"the program's icon", [] { test::startProgram(); }, [] { return !QApplication::windowIcon().isNull(); }},
        {"an activation owed to the shown page",
         [] {
             test::startProgram();
             test::click(1, "Command1");  // a switch, not yet settled
         },
         [] { return rt::testing::activationOwed(); }},
        {"Qt's Russian texts", [] { rt::installQtTranslation(); },
         [] { return QCoreApplication::translate("QWidgetTextControl", "&Undo") != "&Undo"; }},
        {"a scheme change",
         [&] {
             QPalette dark = startUpPalette;
             dark.setColor(QPalette::Window, Qt::black);
             QApplication::setPalette(dark);
         },
         [&] { return QApplication::palette() != startUpPalette; }},
        {"an active window", [&] { QApplication::setActiveWindow(&window); },
         [] { return QApplication::activeWindow() != nullptr; }},
        {"the clipboard", [] { QGuiApplication::clipboard()->setText("x"); },
         [] { return !QGuiApplication::clipboard()->text().isEmpty(); }},
    };
    for (const Piece& piece : pieces)
        expectGoneAfterAReset(piece);
}

// A window manager frames a window a little after its show; with none, as
// on a bare X server, there is no frame to learn.
TEST(StartUpState, AFrameLearntIsReset)
{
    const auto learnt = [] { return !rt::testing::learntFrame().isNull(); };
    test::startProgram();
    QWindow* menu = test::pageOf(1).windowHandle();
    ASSERT_NE(menu, nullptr);
    if (!QTest::qWaitFor([menu] { return !menu->frameMargins().isNull(); }, 3000))
        GTEST_SKIP() << "no window manager frames the windows here";
    test::resetState();
    expectGoneAfterAReset({"a frame learnt",
                           [&] {
                               test::startProgram();
                               (void)QTest::qWaitFor(learnt, 3000);
                           },
                           learnt});
}

TEST(StartUpState, TheRunTimeLayerIsNotResetUnderARunningProgram)
{
    test::startProgram();
    // The run-time layer refuses with an exception while a program runs, and the program must
    // survive the refusal. The test support's own resetState, used above, does work with a program
    // running.
    EXPECT_THROW(rt::testing::resetState(), std::logic_error);
    EXPECT_NE(rt::Program::running(), nullptr);
}

}  // namespace
