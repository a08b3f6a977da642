// Each test starts from the program's start-up state: every piece of state
// that outlives a program is set, seen, and gone after the reset that the
// test main makes before each test.
#include "support.h"

#include "pages/forms.h"
#include "pages/taskpage.h"
#include "runtime/activation.h"
#include "runtime/controls.h"

#include <QApplication>
#include <QClipboard>
#include <QPixmapCache>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

namespace {

struct Piece {
    const char* name;
    std::function<void()> set;
    std::function<bool()> present;
};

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
    qint64 icon = 0, picture = 0;
    const auto pictures = [] {
        return std::pair{test::pageOf(1).windowIcon().cacheKey(),
                         test::pageOf(2).control<rt::CommandButton>(pages::menuButtonName(2))->picture().cacheKey()};
    };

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
        {"the pictures loaded",
         [&] {
             test::openTask(2);
             std::tie(icon, picture) = pictures();
             test::endProgram();
         },
         [&] {
             // Qt keeps its own copy of a picture loaded from a file; only ours may stay.
             QPixmapCache::clear();
             test::openTask(2);
             const auto [nowIcon, nowPicture] = pictures();
             test::endProgram();
             EXPECT_EQ(nowIcon == icon, nowPicture == picture);
             return nowIcon == icon;
         }},
        {"the program's icon", [] { test::startProgram(); }, [] { return !QApplication::windowIcon().isNull(); }},
        {"an activation owed to the shown page",
         [] {
             test::startProgram();
             test::click(1, "Command1");  // a switch, not yet settled
         },
         [] { return rt::testing::activationOwed(); }},
        {"a frame learnt",
         [] {
             test::startProgram();
             QCoreApplication::processEvents();
         },
         [] { return !rt::testing::learntFrame().isNull(); }},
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
    for (const Piece& piece : pieces) {
        SCOPED_TRACE(piece.name);
        piece.set();
        // Seen without a reset, so the check below can tell.
        EXPECT_TRUE(piece.present());
        piece.set();
        test::resetState();
        EXPECT_FALSE(piece.present());
        test::resetState();
    }
}

TEST(StartUpState, TheRunTimeLayerIsNotResetUnderARunningProgram)
{
    test::startProgram();
    EXPECT_THROW(rt::testing::resetState(), std::logic_error);
    EXPECT_NE(rt::Program::running(), nullptr);
}

}  // namespace
