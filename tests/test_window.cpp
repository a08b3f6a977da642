// Page windows as the desktop sees them: colours that follow the scheme,
// focus that survives any timing of a switch, the place of a first show.
#include "support.h"

#include "pages/taskpage.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>

#ifdef ZORVAT_X11
#include "runtime/xquery.h"

#include <QtGui/qguiapplication_platform.h>
#endif

namespace {

// Changes roles of the application palette, as a scheme change does, and
// puts the old palette back at the end of the test.
class SchemeChange {
public:
    SchemeChange(std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles)
    {
        QPalette palette = saved_;
        for (const auto& [role, colour] : roles)
            palette.setColor(role, colour);
        QApplication::setPalette(palette);
    }
    ~SchemeChange() { QApplication::setPalette(saved_); }

private:
    const QPalette saved_ = QApplication::palette();
};

// Pixels of exactly `colour` in the page's statement or title label.
int labelInk(rt::Page& page, const QColor& colour)
{
    const QImage image = page.grab().toImage();
    const QRect r = page.control("Label1")->geometry() & image.rect();
    int ink = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ink += image.pixelColor(x, y) == colour;
    return ink;
}

QColor groundOf(rt::Page& page)
{
    EXPECT_EQ(page.childAt(5, 5), nullptr) << "no bare page at the sample point";
    return page.grab().toImage().pixelColor(5, 5);
}

const QColor kGreen(0x1b, 0x5e, 0x20), kAmber(0xff, 0xd5, 0x4f), kOrange(0xff, 0x70, 0x43);

struct SchemeRow {
    int form;
    QColor text;  // the label's text after the change
};

TEST(Scheme, EveryPageFollowsAPaletteChange)
{
    test::startProgram();
    for (int form : {2, 3, 4}) {  // built before the change, now hidden
        test::openTask(form);
        test::click(form, pages::menuButtonName(form));
    }
    SchemeChange change{{QPalette::Highlight, kGreen},
                        {QPalette::HighlightedText, kAmber},
                        {QPalette::Midlight, kOrange}};
    // The menu is on the screen during the change.
    rt::Page& form1 = test::pageOf(1);
    EXPECT_EQ(groundOf(form1), kGreen);
    EXPECT_GT(labelInk(form1, kAmber), 200);

    const SchemeRow rows[] = {
        {2, Qt::white},  // a fixed colour stays
        {3, kAmber},     // highlight text
        {4, kOrange},    // inactive border
        {6, kAmber},     // pages built after the change
        {7, kOrange},
    };
    for (const SchemeRow& row : rows) {
        test::openTask(row.form);
        rt::Page& page = test::pageOf(row.form);
        QCoreApplication::processEvents();
        EXPECT_EQ(groundOf(page), kGreen) << row.form;
        EXPECT_GT(labelInk(page, row.text), 100) << row.form;
        test::click(row.form, pages::menuButtonName(row.form));
    }
}

// What the window system shows of the page now, from its own pixel buffer,
// so a page that was not drawn again shows its old pixels.
QImage onScreen(rt::Page& page)
{
    QCoreApplication::processEvents();
    // A real server has what was drawn only once it is flushed and exposed.
    if (QGuiApplication::platformName() != u"offscreen")
        QTest::qWait(200);
    return page.screen()->grabWindow(page.winId()).toImage();
}

const QString kPrinted = QStringLiteral("otwet 12345 MMMM HHHH");

// Prints a line onto the page and returns the rectangle it lands in.
QRect printLine(rt::Page& page)
{
    const rt::PageSurface& surface = page.surface();
    const int line = surface.lineCount() - 1;
    page.Print(kPrinted);
    const QRect r(0, line * surface.lineHeight(),
                  QFontMetrics(surface.font()).horizontalAdvance(kPrinted), surface.lineHeight());
    EXPECT_EQ(page.childAt(r.center()), nullptr) << "a control covers the printed line";
    return r;
}

int inkIn(const QImage& image, const QRect& area, const QColor& colour)
{
    int ink = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ink += image.pixelColor(x, y) == colour;
    return ink;
}

TEST(Scheme, PrintedTextIsBlackInTheLightScheme)
{
    test::startProgram();
    ASSERT_EQ(QApplication::palette().color(QPalette::WindowText), QColor(Qt::black));
    test::openTask(2);
    rt::Page& page = test::pageOf(2);
    const QRect line = printLine(page);
    EXPECT_GT(inkIn(page.grab().toImage(), line, Qt::black), 40);
    EXPECT_GT(inkIn(onScreen(page), line, Qt::black), 40);
    test::click(2, pages::menuButtonName(2));
}

// Printed text has the scheme's window text colour on every page: shown at
// the change (drawn again at once), hidden then (drawn anew when shown), or
// made after it.
TEST(Scheme, PrintedTextTakesTheWindowTextColourOfANewScheme)
{
    test::startProgram();
    test::openTask(3);
    const QRect hiddenLine = printLine(test::pageOf(3));
    test::click(3, pages::menuButtonName(3));
    test::openTask(2);
    rt::Page& shown = test::pageOf(2);
    const QRect shownLine = printLine(shown);
    ASSERT_GT(inkIn(onScreen(shown), shownLine, Qt::black), 40);

    const QColor light(0xee, 0xee, 0xee);
    SchemeChange dark{{QPalette::Window, QColor(0x30, 0x30, 0x30)},
                      {QPalette::WindowText, light},
                      {QPalette::Base, QColor(0x20, 0x20, 0x20)},
                      {QPalette::Text, light},
                      {QPalette::Button, QColor(0x40, 0x40, 0x40)},
                      {QPalette::ButtonText, light},
                      {QPalette::Highlight, kGreen}};
    struct Seen {
        const char* what;
        QImage image;
        QRect line;
    };
    std::vector<Seen> seen{{"shown at the change, on the screen", onScreen(shown), shownLine},
                           {"shown at the change, drawn", shown.grab().toImage(), shownLine}};
    test::click(2, pages::menuButtonName(2));
    test::openTask(3);
    seen.push_back({"hidden at the change", onScreen(test::pageOf(3)), hiddenLine});
    test::click(3, pages::menuButtonName(3));
    test::openTask(4);
    const QRect newLine = printLine(test::pageOf(4));
    seen.push_back({"made after the change", onScreen(test::pageOf(4)), newLine});
    test::click(4, pages::menuButtonName(4));

    for (const Seen& s : seen) {
        SCOPED_TRACE(s.what);
        EXPECT_GT(inkIn(s.image, s.line, light), 40);
        EXPECT_EQ(inkIn(s.image, s.line, Qt::black), 0);
        EXPECT_GT(inkIn(s.image, s.line, kGreen), 100) << "the ground is the highlight colour";
    }
}

TEST(Scheme, InactiveBorderIsTheMidlightRole)
{
    EXPECT_EQ(rt::toQColor(rt::kInactiveBorder), QApplication::palette().color(QPalette::Midlight));
    EXPECT_EQ(rt::toQColor(rt::kHighlight), QApplication::palette().color(QPalette::Highlight));
    EXPECT_EQ(rt::toQColor(rt::kWhite), QColor(Qt::white));
}

// --- focus across switches ----------------------------------------------

struct Step {
    int form;
    const char* button;
};

struct FocusCase {
    const char* name;
    std::vector<Step> clicks;  // mouse clicks, no event processing between
};

void PrintTo(const FocusCase& c, std::ostream* os) { *os << c.name; }

class QuickSwitches : public ::testing::TestWithParam<FocusCase> {};

// Brings page FormN back the way the user does, with programmatic clicks,
// which leave the focus alone.
void showAgain(int form)
{
    for (int other = 2; other <= menu::kPageCount; ++other)
        if (other != form && menu::slot(other).page() && menu::slot(other).page()->isVisible())
            test::click(other, pages::menuButtonName(other));
    if (form != 1 && !test::pageOf(form).isVisible())
        test::click(1, QStringLiteral("Command%1").arg(form - 1));
    QCoreApplication::processEvents();
}

// Each click gives its button the focus, as a mouse click does, and runs
// the switch before any activation of the window system arrives.
TEST_P(QuickSwitches, EveryPageComesBackWithTheControlLastUsedOnIt)
{
    test::startProgram();
    QCoreApplication::processEvents();
    std::map<int, QString> lastUsed;
    for (const Step& step : GetParam().clicks) {
        QWidget* button = test::pageOf(step.form).control(step.button);
        ASSERT_NE(button, nullptr) << step.button;
        ASSERT_TRUE(button->isVisible()) << step.form << " " << step.button;
        QTest::mouseClick(button, Qt::LeftButton);
        lastUsed[step.form] = step.button;
    }
    QCoreApplication::processEvents();
    for (const auto& [form, name] : lastUsed) {
        showAgain(form);
        rt::Page& page = test::pageOf(form);
        ASSERT_TRUE(page.isVisible()) << form;
        ASSERT_NE(page.focusWidget(), nullptr) << form;
        EXPECT_EQ(page.focusWidget()->objectName().toStdString(), name.toStdString()) << "Form" << form;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuickSwitches,
    ::testing::Values(
        FocusCase{"task3TwiceAtOnce", {{1, "Command3"}, {4, "Command1"}, {1, "Command3"}}},
        FocusCase{"task10TwiceAtOnce", {{1, "Command10"}, {11, "Command2"}, {1, "Command10"}}},
        FocusCase{"task1ThenTask2", {{1, "Command1"}, {2, "Command1"}, {1, "Command2"}, {3, "Command1"}}},
        FocusCase{"roundTrips", {{1, "Command6"}, {7, "Command2"}, {1, "Command6"}, {7, "Command2"},
                                 {1, "Command13"}, {14, "Command2"}, {1, "Command1"}, {2, "Command1"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The window system activating a page once it is hidden, as it does when
// its activation was asked for before the hide and arrives late.
void activateLate(rt::Page& hidden)
{
    ASSERT_FALSE(hidden.isVisible());
    QApplication::setActiveWindow(&hidden);
    QCoreApplication::processEvents();
}

TEST(ActivationAfterHide, LeavesTheFocusOfTheHiddenPage)
{
    test::startProgram();
    rt::Page& form1 = test::pageOf(1);
    QCoreApplication::processEvents();
    form1.control("Command6")->setFocus();
    test::click(1, "Command6");
    activateLate(form1);
    rt::Page& form7 = test::pageOf(7);
    form7.control("Command2")->setFocus();  // the menu button
    test::click(7, "Command2");
    activateLate(form7);
    EXPECT_EQ(form1.focusWidget(), form1.control("Command6"));
    test::click(1, "Command6");
    QCoreApplication::processEvents();
    EXPECT_EQ(form7.focusWidget(), form7.control("Command2"));
}

// The late activation comes after the shown page's own: the keys must still
// go to the page on the screen, not to the hidden one's next control.
TEST(ActivationAfterHide, TheKeyboardStaysWithTheShownPage)
{
    test::startProgram();
    rt::Page& form1 = test::pageOf(1);
    QCoreApplication::processEvents();
    QTest::mouseClick(form1.control("Command3"), Qt::LeftButton);
    rt::Page& form4 = test::pageOf(4);
    QCoreApplication::processEvents();
    QTest::mouseClick(form4.control("Command1"), Qt::LeftButton);  // back to the menu
    // At once offscreen; under X once the window manager has answered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form1; }, 2000));
    activateLate(form4);
    EXPECT_EQ(QApplication::activeWindow(), &form1);
    EXPECT_EQ(QApplication::focusWidget(), form1.control("Command3"));
    EXPECT_EQ(form4.focusWidget(), form4.control("Command1"));
    test::click(1, "Command3");
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == form4.control("Command1"); }, 2000));
}

// A window system that takes the keyboard away again each time it gives it
// to a window: after a switch the program asks it for the activation a few
// times, never on and on. Offscreen only: a real window system would answer
// the requests as well.
TEST(ActivationAfterHide, AWindowSystemThatWillNotHaveThePageActiveIsAskedAtMostThreeTimesOffscreen)
{
    test::startProgram();
    QCoreApplication::processEvents();
    int activations = 0;
    const QMetaObject::Connection refuse =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&](QWindow* now) {
            if (!now)
                return;
            ++activations;
            QTimer::singleShot(0, [] { QWindowSystemInterface::handleWindowActivated(nullptr); });
        });
    test::click(1, "Command6");
    QTest::qWait(2500);
    QObject::disconnect(refuse);
    // The switch's own request, and the program's again at most three times.
    EXPECT_GE(activations, 2);
    EXPECT_LE(activations, 4);
}

// --- fast switches on a real window system --------------------------------

// Clicks a few milliseconds apart, faster than the window system answers
// the switches they make: its maps, unmaps and activations then arrive in
// every order. Offscreen answers at once, so only X shows this.
struct FastCase {
    const char* name;
    bool runFirst;  // a run on task 17's page (prompts and all) before the clicks
    std::vector<Step> clicks;
    int shown;  // the page that ends on the screen
    const char* focus;  // with the focus on this control
};

void PrintTo(const FastCase& c, std::ostream* os) { *os << c.name; }

class FastSwitchesOnX : public ::testing::TestWithParam<FastCase> {};

// Answers each prompt of a run with the next typed text.
class Typist : public QObject {
public:
    explicit Typist(QStringList typed) : typed_(std::move(typed))
    {
        connect(&poll_, &QTimer::timeout, this, [this] {
            auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (prompt && !typed_.isEmpty()) {
                prompt->setTextValue(typed_.takeFirst());
                prompt->accept();
            }
        });
        poll_.start(20);
    }

private:
    QStringList typed_;
    QTimer poll_;
};

bool shownPageHasTheKeyboard(rt::Page& page, const char* focus)
{
    return page.isVisible() && QApplication::activeWindow() == &page
           && QGuiApplication::focusWindow() == page.windowHandle()
           && QApplication::focusWidget() == page.control(focus);
}

TEST_P(FastSwitchesOnX, TheShownPageEndsActiveWithItsFocus)
{
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs a real X server";
    const FastCase& c = GetParam();
    test::startProgram();
    rt::Page& shown = test::pageOf(c.shown);
    const auto waitActive = [](rt::Page& page) {
        return QTest::qWaitFor([&] { return QApplication::activeWindow() == &page; }, 3000);
    };
    ASSERT_TRUE(waitActive(test::pageOf(1)));
    int failed = 0;
    for (int gapMs : {1, 2, 3}) {
        for (int attempt = 0; attempt < 7; ++attempt) {
            if (c.runFirst) {
                test::click(1, "Command17");
                ASSERT_TRUE(waitActive(test::pageOf(18)));
                Typist typist({"1", "5"});
                test::click(18, "Command1");
                ASSERT_FALSE(test::pageOf(18).printedText().isEmpty());
            }
            for (const Step& step : c.clicks) {
                QTest::mouseClick(test::pageOf(step.form).control(step.button), Qt::LeftButton);
                QTest::qWait(gapMs);
            }
            // Settled: the keyboard is with the shown page, and stays there
            // past Qt's late report of a lost focus.
            const bool settled = QTest::qWaitFor([&] { return shownPageHasTheKeyboard(shown, c.focus); }, 3000);
            QTest::qWait(600);
            if (!settled || !shownPageHasTheKeyboard(shown, c.focus)) {
                ++failed;
                ADD_FAILURE() << "gap " << gapMs << " ms, try " << attempt + 1 << ": active "
                              << (QApplication::activeWindow() ? QApplication::activeWindow()->objectName().toStdString() : "none");
                QApplication::setActiveWindow(&shown);  // so the next try starts sound
            }
            if (c.shown != 1) {
                test::click(c.shown, pages::menuButtonName(c.shown));
                ASSERT_TRUE(waitActive(test::pageOf(1)));
            }
        }
    }
    EXPECT_EQ(failed, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FastSwitchesOnX,
    ::testing::Values(
        FastCase{"task10TwiceAtOnce", false, {{1, "Command10"}, {11, "Command2"}, {1, "Command10"}}, 11, "Command2"},
        FastCase{"afterARunToTask1AndBack", true, {{18, "Command2"}, {1, "Command1"}, {2, "Command1"}}, 1, "Command1"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- another program beside ours ------------------------------------------

#ifdef ZORVAT_X11

// The display as another client sees it, through our connection.
class XView {
public:
    XView()
    {
        auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
        c_ = x11 ? x11->connection() : nullptr;
        if (c_)
            root_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }

    xcb_window_t inputFocus() const { return rt::x::inputFocus(c_); }

    std::optional<uint32_t> cardinal(xcb_window_t w, const char* property) const
    {
        return rt::x::cardinal(c_, w, atom(property));
    }
    std::optional<uint32_t> rootCardinal(const char* property) const { return cardinal(root_, property); }

    bool windowManagerRuns() const { return rootCardinal("_NET_SUPPORTING_WM_CHECK").value_or(0) != 0; }

    // A pager's request to the window manager, granted as the user's own.
    void ask(const char* type, xcb_window_t window, std::initializer_list<uint32_t> data) const
    {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom(type);
        std::copy(data.begin(), data.end(), message.data.data32);
        xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(c_);
    }

    // The user brings `page` to the front, as from the task bar.
    void activate(QWidget& page) const
    {
        if (windowManagerRuns()) {
            ask("_NET_ACTIVE_WINDOW", xcb_window_t(page.winId()), {2, XCB_CURRENT_TIME});
        } else {
            xcb_set_input_focus(c_, XCB_INPUT_FOCUS_PARENT, xcb_window_t(page.winId()), XCB_CURRENT_TIME);
            xcb_flush(c_);
        }
    }

    void showDesktop(uint32_t desktop) const { ask("_NET_CURRENT_DESKTOP", root_, {desktop, XCB_CURRENT_TIME}); }

    // The user drags the page's frame to `frame`, as a pager does it.
    void moveFrame(QWidget& page, QPoint frame) const
    {
        const uint32_t northWest = 1, xAndY = 3u << 8, byTheUser = 2u << 12;
        ask("_NET_MOVERESIZE_WINDOW", xcb_window_t(page.winId()),
            {northWest | xAndY | byTheUser, uint32_t(frame.x()), uint32_t(frame.y())});
    }

private:
    xcb_atom_t atom(const char* name) const { return rt::x::atom(c_, name); }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
};

// A plain window of another process, which takes the focus when told.
class OtherProgram {
public:
    OtherProgram()
    {
        process_.start(QStringLiteral(ZORVAT_OTHER_CLIENT), {});
        if (process_.waitForStarted(5000) && process_.waitForReadyRead(5000))
            window_ = process_.readLine().trimmed().toUInt();
    }
    ~OtherProgram()
    {
        process_.closeWriteChannel();  // its end
        if (!process_.waitForFinished(3000))
            process_.kill();
        process_.waitForFinished(1000);
    }

    xcb_window_t window() const { return window_; }
    void takeFocus()
    {
        process_.write("focus\n");
        process_.waitForBytesWritten(1000);
    }

private:
    QProcess process_;
    xcb_window_t window_ = 0;
};

bool waitActive(rt::Page& page)
{
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &page; }, 3000);
}

// Right after a switch to task 10's page, at once or a little later, the
// user acts outside it; well past every retry of ours and Qt's late report
// of a lost focus, what the user did still holds. From the moment the page
// is on the screen: the user sees it, then turns away.
void afterEachSwitch(const XView& x, const std::function<void(rt::Page&)>& act,
                     const std::function<void(rt::Page&)>& check, const std::function<void(rt::Page&)>& undo = {})
{
    rt::Page& menu = test::pageOf(1);
    ASSERT_TRUE(waitActive(menu));
    for (int delayMs : {0, 150, 300, 600}) {
        SCOPED_TRACE(std::to_string(delayMs) + " ms after the switch");
        test::click(1, "Command10");
        rt::Page& task = test::pageOf(11);
        ASSERT_TRUE(QTest::qWaitFor([&] { return task.windowHandle()->isExposed(); }, 3000));
        if (delayMs)
            QTest::qWait(delayMs);
        act(task);
        QTest::qWait(1500);
        check(task);
        if (undo)
            undo(task);
        test::click(11, pages::menuButtonName(11));
        x.activate(menu);
        ASSERT_TRUE(waitActive(menu));
    }
}

// The user goes to another program: the keyboard stays there.
TEST(PageSwitch, AnotherProgramKeepsTheFocusTheUserGaveIt)
{
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs a real X server";
    const XView x;
    test::startProgram();
    ASSERT_TRUE(waitActive(test::pageOf(1)));
    OtherProgram other;
    ASSERT_NE(other.window(), 0u) << "the other program did not start";
    afterEachSwitch(
        x, [&](rt::Page&) { other.takeFocus(); },
        [&](rt::Page& task) {
            EXPECT_EQ(x.inputFocus(), other.window());
            EXPECT_FALSE(task.isActiveWindow());
        });
}

// The user moves to another desktop: the page stays on its own, and the
// user on the new one.
TEST(PageSwitch, AMoveToAnotherDesktopLeavesThePageOnItsOwn)
{
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs a real X server";
    const XView x;
    if (x.rootCardinal("_NET_NUMBER_OF_DESKTOPS").value_or(1) < 2)
        GTEST_SKIP() << "needs a window manager with two desktops";
    test::startProgram();
    afterEachSwitch(
        x, [&](rt::Page&) { x.showDesktop(1); },
        [&](rt::Page& task) {
            EXPECT_EQ(x.rootCardinal("_NET_CURRENT_DESKTOP"), 1u);
            EXPECT_EQ(x.cardinal(xcb_window_t(task.winId()), "_NET_WM_DESKTOP"), 0u);
        },
        [&](rt::Page&) {
            x.showDesktop(0);
            ASSERT_TRUE(QTest::qWaitFor([&] { return x.rootCardinal("_NET_CURRENT_DESKTOP") == 0u; }, 3000));
        });
}

// The user minimizes the page: it stays minimized.
TEST(PageSwitch, APageMinimizedRightAfterASwitchStaysMinimized)
{
    if (QGuiApplication::platformName() != u"xcb")
        GTEST_SKIP() << "needs a real X server";
    const XView x;
    if (!x.windowManagerRuns())
        GTEST_SKIP() << "needs a window manager to minimize the page";
    test::startProgram();
    constexpr uint32_t kIconic = 3;
    afterEachSwitch(
        x, [&](rt::Page& task) { x.ask("WM_CHANGE_STATE", xcb_window_t(task.winId()), {kIconic}); },
        [&](rt::Page& task) {
            EXPECT_EQ(x.cardinal(xcb_window_t(task.winId()), "WM_STATE"), kIconic);
            EXPECT_FALSE(task.isActiveWindow());
        },
        [&](rt::Page& task) {
            x.activate(task);
            ASSERT_TRUE(waitActive(task));
        });
}

#endif

// --- the place of a page ---------------------------------------------------

// Until the window system has shown, framed and placed the page.
void settleOnScreen(rt::Page& page)
{
    QCoreApplication::processEvents();
    if (QGuiApplication::platformName() == u"offscreen")
        return;
    (void)QTest::qWaitFor([&] { return page.windowHandle()->isExposed(); }, 3000);
    // None without a window manager: once one has framed a page, it frames every page at once.
    const bool framing = !rt::testing::learntFrame().isNull();
    (void)QTest::qWaitFor([&] { return page.frameGeometry() != page.geometry(); }, framing ? 1000 : 300);
    QTest::qWait(300);
}

// The user moves the page's frame to `to`: with the window manager's own
// move where there is one.
void moveAsTheUser(rt::Page& page, QPoint to)
{
#ifdef ZORVAT_X11
    if (QGuiApplication::platformName() == u"xcb" && XView().windowManagerRuns()) {
        XView().moveFrame(page, to);
        (void)QTest::qWaitFor([&] { return page.frameGeometry().topLeft() == to; }, 2000);
        settleOnScreen(page);
        return;
    }
#endif
    page.move(to);
    settleOnScreen(page);
}

// Every return to the menu, and to a task page, shows the frame exactly
// where it was when the page was hidden: where the first show put it, and
// where the user moved it since.
TEST(PagePlace, APageShownAgainHasItsFrameWhereItWasHidden)
{
    test::startProgram();
    rt::Page& menu = test::pageOf(1);
    settleOnScreen(menu);
    struct Start {
        const char* what;
        std::optional<QPoint> movedTo;
    };
    for (const Start& start : {Start{"as first shown", std::nullopt}, Start{"moved by the user", QPoint(50, 60)}}) {
        SCOPED_TRACE(start.what);
        if (start.movedTo) {
            moveAsTheUser(menu, *start.movedTo);
            ASSERT_EQ(menu.frameGeometry().topLeft(), *start.movedTo);
        }
        // The window and its frame: a loaded window system can tell Qt of
        // the frame a moment after the window's own place.
        const auto place = [](rt::Page& page) { return std::pair{page.geometry(), page.frameGeometry()}; };
        const auto expectPlace = [&](rt::Page& page, const std::pair<QRect, QRect>& was, const char* what, int trip) {
            (void)QTest::qWaitFor([&] { return place(page) == was; }, 2000);
            EXPECT_EQ(page.geometry(), was.first) << what << ", trip " << trip;
            EXPECT_EQ(page.frameGeometry(), was.second) << what << ", trip " << trip;
        };
        const auto menuPlace = place(menu);
        std::optional<std::pair<QRect, QRect>> taskPlace;
        for (int trip = 1; trip <= 5; ++trip) {
            test::click(1, "Command1");
            rt::Page& task = test::pageOf(2);
            settleOnScreen(task);
            if (taskPlace)
                expectPlace(task, *taskPlace, "task page", trip);
            taskPlace = place(task);
            test::click(2, pages::menuButtonName(2));
            settleOnScreen(menu);
            expectPlace(menu, menuPlace, "menu", trip);
        }
    }
}

// --- first show ---------------------------------------------------------

// Along each axis the whole window, frame included, is centred on the
// available area of its screen or, where larger, starts at the area's start.
// Odd sizes and a scale of 1.5 leave the gaps a pixel or two apart.
// Run under X too: there a window manager frames a window a little after
// its show, and the page places itself again then.
void expectPlacedOnItsScreen(rt::Page& page)
{
    QCoreApplication::processEvents();
    if (QGuiApplication::platformName() == u"offscreen") {
        ASSERT_NE(page.frameGeometry(), page.geometry()) << "the platform gives no frame";
    } else {
        (void)QTest::qWaitFor([&] { return page.frameGeometry() != page.geometry(); }, 1000);  // none without one
        QTest::qWait(200);
    }
    const QRect frame = page.frameGeometry();
    const QRect area = page.screen()->availableGeometry();
    const auto axis = [](int start, int length, int areaStart, int areaLength, const char* name) {
        if (length <= areaLength) {
            const int before = start - areaStart, after = areaStart + areaLength - (start + length);
            EXPECT_LE(std::abs(before - after), 2) << name << " gaps " << before << " and " << after;
        } else {
            EXPECT_EQ(start, areaStart) << name;
        }
    };
    axis(frame.left(), frame.width(), area.left(), area.width(), "across");
    axis(frame.top(), frame.height(), area.top(), area.height(), "down");
}

// Also run on two screens, the first wider than every page (see CMakeLists.txt).
TEST(PagePlace, FirstShowCentresEveryPageOrKeepsItsCornerOnTheScreen)
{
    test::startProgram();
    SCOPED_TRACE("Form1");
    expectPlacedOnItsScreen(test::pageOf(1));
    for (int form = 2; form <= menu::kPageCount; ++form) {
        SCOPED_TRACE(form);
        test::openTask(form);
        expectPlacedOnItsScreen(test::pageOf(form));
        test::click(form, pages::menuButtonName(form));
    }
}

TEST(PagePlace, FirstShowOnASmallerSecondScreenKeepsTheCornerOnThatScreen)
{
    if (QGuiApplication::screens().size() < 2)
        GTEST_SKIP() << "needs the two-screen platform configuration";
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* small = *std::min_element(screens.begin(), screens.end(), [](QScreen* a, QScreen* b) {
        return a->geometry().width() < b->geometry().width();
    });
    test::startProgram();
    rt::Page& page = test::pageOf(5);  // made, not yet shown
    page.move(small->geometry().topLeft() + QPoint(20, 20));  // so it opens on that screen
    test::click(1, "Command4");
    ASSERT_TRUE(page.isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(page.screen(), small);
    EXPECT_EQ(page.frameGeometry().topLeft(), small->availableGeometry().topLeft());
}

}  // namespace
