// The menu page, the page slots and the page switch.
#include "support.h"

#include "menu/form1.h"
#include "pages/taskpage.h"
#include "runtime/controls.h"

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Places are in the stored unit, fifteen to a pixel: 3000, 960 is the pixel 200, 64. The size is
// not in the table because the test expects 121 by 65 for all twenty buttons.
struct ButtonRow {
    int k, left, top, tabIndex;
};

// Task button K: its place and its place in the tab order.
const ButtonRow kButtons[] = {
    {1, 3000, 960, 16},   {2, 5640, 960, 17},   {3, 8280, 960, 18},   {4, 10920, 960, 19},
    {5, 3000, 2040, 15},  {6, 5640, 2040, 14},  {7, 8280, 2040, 13},  {8, 10920, 2040, 12},
    {9, 3000, 3120, 11},  {10, 5640, 3120, 10}, {11, 8280, 3120, 9},  {12, 10920, 3120, 8},
    {13, 3000, 4200, 7},  {14, 5640, 4200, 6},  {15, 8280, 4200, 5},  {16, 10920, 4200, 4},
    {17, 3000, 5280, 3},  {18, 5640, 5280, 2},  {19, 8280, 5280, 1},  {20, 10920, 5280, 0},
};

TEST(MenuPage, LayoutAsStored)
{
    test::startProgram();
    rt::Page& form1 = test::pageOf(1);
    EXPECT_EQ(form1.objectName(), "Form1");
    EXPECT_EQ(form1.windowTitle(), "Zorvat");
    EXPECT_EQ(form1.size(), QSize(1016, 429));
    // Compares two roles of the page's own palette, so the check holds under whatever colours the
    // platform supplies.
    EXPECT_EQ(form1.palette().color(QPalette::Window), form1.palette().color(QPalette::Highlight));
    EXPECT_FALSE(form1.layout().font);

    const auto& controls = form1.layout().controls;
    // Twenty buttons and the title. The assertion also protects the calls to last and back further
    // down.
    ASSERT_EQ(controls.size(), 21u);
    QStringList order;
    for (const rt::ControlLayout& c : controls)
        order << c.name;
    // The stored order is not the tab order: Command4 comes first here, yet its tab index is 19.
    EXPECT_EQ(order.mid(0, 5), (QStringList{"Command4", "Command3", "Command2", "Command1", "Command5"}));
    EXPECT_EQ(order.last(), "Label1");

    for (const ButtonRow& row : kButtons) {
        const QString name = QStringLiteral("Command%1").arg(row.k);
        auto* button = form1.control<rt::CommandButton>(name);
        ASSERT_NE(button, nullptr) << row.k;
        EXPECT_EQ(button->text(), QStringLiteral("Задача %1").arg(row.k));
        EXPECT_EQ(button->geometry(), QRect(row.left / 15, row.top / 15, 121, 65)) << row.k;
        EXPECT_EQ(button->font().family(), "Arial");
        EXPECT_EQ(button->font().pixelSize(), 21);
        EXPECT_TRUE(button->font().bold());
        // Geometry and font were read from the live button. The tab index, back colour and
        // character set are read from the layout record of the same name.
        const auto it = std::find_if(controls.begin(), controls.end(), [&](const auto& c) { return c.name == name; });
        EXPECT_EQ(it->tabIndex, row.tabIndex) << row.k;
        EXPECT_EQ(it->backColor, rt::kHighlight);
        EXPECT_EQ(it->font->charset, rt::kCyrillicCharset);
    }

    auto* title = form1.control<QLabel>("Label1");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Сборник задач Zorvat по информатике. С решениями.");
    EXPECT_EQ(title->geometry(), QRect(208, 24, 649, 41));
    EXPECT_EQ(title->font().pixelSize(), 24);
    EXPECT_TRUE(title->font().bold());
    EXPECT_EQ(title->palette().color(QPalette::WindowText), form1.palette().color(QPalette::HighlightedText));
    EXPECT_FALSE(title->autoFillBackground());
    EXPECT_EQ(controls.back().tabIndex, 20);
    // The buttons lie over the title where the two meet.
    EXPECT_EQ(form1.childAt(QPoint(210, 64)), form1.control("Command1"));
}

TEST(MenuPage, TabOrderAndFirstFocus)
{
    test::startProgram();
    rt::Page& form1 = test::pageOf(1);
    EXPECT_EQ(form1.focusWidget(), form1.control("Command20"));
    QStringList visited;
    // Twenty steps go once round the twenty buttons and end where they began, on Command20.
    for (int step = 0; step < 20; ++step) {
        QTest::keyClick(form1.focusWidget(), Qt::Key_Tab);
        visited << form1.focusWidget()->objectName();
    }
    QStringList expected;
    // Tab indexes 1 to 15 run backwards from Command19 to Command5. Indexes 16 to 19 then run
    // forwards from Command1 to Command4, and the next step wraps to Command20.
    for (int k = 19; k >= 5; --k)
        expected << QStringLiteral("Command%1").arg(k);
    expected << "Command1" << "Command2" << "Command3" << "Command4" << "Command20";
    EXPECT_EQ(visited, expected);
}

TEST(MenuPage, EnterOpensTask20AndEscDoesNothing)
{
    test::startProgram();
    rt::Page& form1 = test::pageOf(1);
    QTest::keyClick(form1.focusWidget(), Qt::Key_Escape);
    EXPECT_TRUE(form1.isVisible());
    // Forms are numbered one above their tasks because Form1 is the menu, so task 20 has slot 21.
    // An empty slot shows that Esc did not open the page even for a moment.
    EXPECT_EQ(menu::slot(21).page(), nullptr);
    QTest::keyClick(form1.focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(form1.isVisible());
    ASSERT_NE(menu::slot(21).page(), nullptr);
    EXPECT_TRUE(menu::slot(21).page()->isVisible());
}

TEST(MenuPage, SpaceClicksTheFocusedButton)
{
    test::startProgram();
    rt::Page& form1 = test::pageOf(1);
    QTest::keyClick(form1.focusWidget(), Qt::Key_Tab);  // Задача 19
    QTest::keyClick(form1.focusWidget(), Qt::Key_Space);
    ASSERT_NE(menu::slot(20).page(), nullptr);
    // Visible as well as present: a page can exist in its slot while it is hidden.
    EXPECT_TRUE(menu::slot(20).page()->isVisible());
}

TEST(PageSlots, OnlyForm1ExistsAtStartUp)
{
    test::startProgram();
    EXPECT_NE(menu::slot(1).page(), nullptr);
    // A task page is built when it is first needed, so until then its slot holds null and readers
    // must check for that.
    for (int form = 2; form <= 21; ++form)
        EXPECT_EQ(menu::slot(form).page(), nullptr) << form;
}

TEST(PageSlots, EachTaskButtonOpensItsOwnPageOnce)
{
    test::startProgram();
    rt::Page& form1 = test::pageOf(1);
    for (int k = 1; k <= 20; ++k) {
        test::click(1, QStringLiteral("Command%1").arg(k));
        rt::Page* page = menu::slot(k + 1).page();
        ASSERT_NE(page, nullptr) << k;
        EXPECT_EQ(page->objectName(), QStringLiteral("Form%1").arg(k + 1));
        EXPECT_TRUE(page->isVisible());
        EXPECT_FALSE(form1.isVisible());
        // Adds one for each page that exists and is visible. The null check comes first because
        // pages not yet visited have empty slots.
        int visible = 0;
        for (int form = 1; form <= 21; ++form)
            visible += menu::slot(form).page() && menu::slot(form).page()->isVisible();
        EXPECT_EQ(visible, 1);
        test::click(k + 1, pages::menuButtonName(k + 1));
        EXPECT_TRUE(form1.isVisible());
        // A second visit reaches the same instance.
        test::click(1, QStringLiteral("Command%1").arg(k));
        // The same address as on the first visit, so the second click did not build another page.
        EXPECT_EQ(menu::slot(k + 1).page(), page);
        test::click(k + 1, pages::menuButtonName(k + 1));
    }
    // The menu page, too, is still the object it was before the twenty round trips.
    EXPECT_EQ(menu::slot(1).page(), &form1);
}

// Records the order in which pages come and go.
class SwitchRecorder : public QObject {
public:
    QStringList events;
    // Has to be called before the switch under test, since events that came earlier are not
    // recorded. Qt drops the filter by itself when the recorder is destroyed.
    void watch(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Qt delivers these events from within the calls that show or hide a widget, so the list
        // keeps the true order of the calls.
        if (e->type() == QEvent::Show)
            events << "show " + o->objectName();
        else if (e->type() == QEvent::Hide)
            events << "hide " + o->objectName();
        // Lets the event go on to the page. Returning true would swallow it and change the switch
        // being watched.
        return false;
    }
};

TEST(PageSwitch, TaskOneShowsFirstTheOthersHideFirst)
{
    test::startProgram();
    SwitchRecorder recorder;
    recorder.watch(&test::pageOf(1));
    recorder.watch(&test::pageOf(2));
    recorder.watch(&test::pageOf(3));
    test::click(1, "Command1");
    // Task 1 is the exception: for a moment both pages are visible. The way back and the other
    // task shown here hide the old page first.
    EXPECT_EQ(recorder.events, (QStringList{"show Form2", "hide Form1"}));
    // Cleared between switches so that each comparison sees one switch alone.
    recorder.events.clear();
    test::click(2, pages::menuButtonName(2));
    EXPECT_EQ(recorder.events, (QStringList{"hide Form2", "show Form1"}));
    recorder.events.clear();
    test::click(1, "Command2");
    EXPECT_EQ(recorder.events, (QStringList{"hide Form1", "show Form3"}));
}

TEST(PageSwitch, ReturningRestoresFocusAndPlace)
{
    test::startProgram();
    rt::Page& form1 = test::pageOf(1);
    // Moves relative to the present place, since the window system decides where a page first
    // appears.
    form1.move(form1.pos() + QPoint(40, 30));
    const QPoint moved = form1.pos();
    // Command20 has the focus at the start. Choosing another button lets the test tell a kept
    // focus from a reset one.
    QWidget* used = form1.control("Command7");
    used->setFocus();
    test::click(1, "Command7");
    rt::Page& form8 = test::pageOf(8);
    form8.move(form8.pos() + QPoint(-25, 10));
    const QPoint taskPlace = form8.pos();
    test::click(8, pages::menuButtonName(8));
    EXPECT_EQ(form1.pos(), moved);
    EXPECT_EQ(form1.focusWidget(), used);
    test::click(1, "Command7");
    // The task page keeps its place as well, although it was hidden in between.
    EXPECT_EQ(form8.pos(), taskPlace);
}

struct FailCase {
    const char* name;
    int button;              // task button clicked on Form1
    rt::PageOperation op;    // which operation fails
    const char* page;        // on which page
    bool form1StillVisible;  // what the user sees when the program ends
};

// googletest finds this function by the type's namespace and prints the case's name instead of its
// raw bytes.
void PrintTo(const FailCase& c, std::ostream* os) { *os << c.name; }

class FailedSwitch : public ::testing::TestWithParam<FailCase> {};

TEST_P(FailedSwitch, ReportsAndEndsTheProgram)
{
    const FailCase& c = GetParam();
    test::ScriptedServices script;
    test::startProgram();
    // Set up before the click, so that the failure strikes inside the switch the click starts.
    rt::testing::failNext(c.op, c.page);
    test::click(1, QStringLiteral("Command%1").arg(c.button));
    ASSERT_EQ(script.errors.size(), 1);
    EXPECT_TRUE(script.errors[0].contains(c.page)) << script.errors[0].toStdString();
    // One entry: the program was asked to end once, with status 1.
    EXPECT_EQ(script.exitStatuses, std::vector<int>{1});
    // The result follows from the order of the switch. Task 1 shows first, so a failed show leaves
    // the menu standing. Task 9 hides first, so when showing Form10 fails, the menu is already
    // gone.
    EXPECT_EQ(test::pageOf(1).isVisible(), c.form1StillVisible);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSwitch,
    ::testing::Values(FailCase{"showOfTask1", 1, rt::PageOperation::Show, "Form2", true},
                      FailCase{"hideAfterTask1", 1, rt::PageOperation::Hide, "Form1", true},
                      FailCase{"showOfTask9", 9, rt::PageOperation::Show, "Form10", false},
                      FailCase{"hideOfMenu", 9, rt::PageOperation::Hide, "Form1", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FailedSwitch, MenuButtonHide)
{
    test::ScriptedServices script;
    test::startProgram();
    test::openTask(6);
    // Set after the task page is open, so the switch that opened it ran undisturbed.
    rt::testing::failNext(rt::PageOperation::Hide, "Form6");
    test::click(6, pages::menuButtonName(6));
    ASSERT_EQ(script.errors.size(), 1);
    EXPECT_EQ(script.exitStatuses, std::vector<int>{1});
    EXPECT_FALSE(test::pageOf(1).isVisible());  // the menu is not shown after a failed hide
}

TEST(FailedSwitch, TheRealProgramExitsWithStatusOne)
{
    // With the real error report, a failed switch leaves the event loop with status 1.
    test::startProgram();
    rt::testing::failNext(rt::PageOperation::Show, "Form4");
    // Queued, so the click happens inside the event loop started below. A program that ended
    // before exec would have no loop to leave.
    QTimer::singleShot(0, [] { test::click(1, "Command3"); });
    // Close the message box as a user would, once it is up.
    QTimer closer;
    // The message box is modal and runs its own event loop, in which this timer still fires.
    // Without it the test would wait for a user.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    // Repeats every 20 ms because the moment the box appears is not known. Ticks without a modal
    // window do nothing.
    closer.start(20);
    EXPECT_EQ(QApplication::exec(), 1);
}

TEST(Closing, TheVisiblePageEndsTheProgram)
{
    test::startProgram();
    test::openTask(12);  // Form1 is hidden now, Form13 visible
    // Queued for the same reason: the page must close while the event loop is running, so that its
    // closing can end it.
    QTimer::singleShot(0, [] { test::pageOf(13).close(); });
    EXPECT_EQ(QApplication::exec(), 0);
}

}  // namespace

namespace {

TEST(MenuPage, RendersTitleAndButtons)
{
    test::startProgram();
    rt::Page& form1 = test::pageOf(1);
    QCoreApplication::processEvents();
    const QImage image = form1.grab().toImage();
    // The pixel positions below assume this exact size, which also rules out a scaled picture.
    ASSERT_EQ(image.size(), QSize(1016, 429));
    const QColor ground = form1.palette().color(QPalette::Window);
    // The title's text in the highlight-text colour, above the first row of buttons.
    int titleInk = 0;
    // Scans the title's rectangle but stops before y = 64, where the first row of buttons begins
    // and would be counted as ink.
    for (int y = 24; y < 64; ++y)
        for (int x = 208; x < 857; ++x)
            titleInk += image.pixelColor(x, y) != ground;
    // A lower bound, not an exact count, because glyph shapes differ between platforms.
    EXPECT_GT(titleInk, 500);
    // Every button's face differs from the page around it.
    for (int k = 1; k <= 20; ++k) {
        const QRect face = form1.control(QStringLiteral("Command%1").arg(k))->geometry();
        EXPECT_NE(image.pixelColor(face.center()), ground) << k;
        // Five pixels to the left is open ground: columns are 176 pixels apart and a button is 121
        // wide, which leaves gaps of 55.
        EXPECT_EQ(image.pixelColor(face.left() - 5, face.center().y()), ground) << k;
    }
}

TEST(PrintStatement, TranscriptIsAPropertyOfThePage)
{
    test::ScriptedServices script;
    test::startProgram();
    script.answer({"2", "4", "6"});
    const QStringList printed = test::solve(2);
    // Reads the transcript by name through Qt's property system, without the page's C++ type, and
    // expects the same lines the solver returned.
    EXPECT_EQ(test::pageOf(2).property("printedText").toStringList(), printed);
}

}  // namespace
