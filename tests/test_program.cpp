// The start-up path the real program takes, the pages its slots own and
// the pictures they share, and faults that would otherwise pass unnoticed:
// a control looked up by a wrong name, an exception that reaches the
// toolkit, a counter that can no longer grow.
#include "support.h"

#include "menu/form1.h"
#include "pages/forms.h"
#include "pages/taskpage.h"
#include "runtime/controls.h"
#include "runtime/errors.h"
#include "runtime/loops.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmapCache>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

TEST(Program, EndsByDestroyingEveryPageInAFixedOrder)
{
    test::startProgram();
    for (int form : {6, 3, 10}) {
        test::openTask(form);
        test::click(form, pages::menuButtonName(form));
    }
    QStringList destroyed;
    for (int form = 1; form <= menu::kPageCount; ++form) {
        if (rt::Page* page = menu::slot(form).page())
            QObject::connect(page, &QObject::destroyed, [&destroyed, form] { destroyed << QStringLiteral("Form%1").arg(form); });
    }
    test::endProgram();
    // Task pages by their number from the last, the menu last of all,
    // whatever order they were opened in.
    EXPECT_EQ(destroyed, (QStringList{"Form10", "Form6", "Form3", "Form1"}));
    for (int form = 1; form <= menu::kPageCount; ++form)
        EXPECT_EQ(menu::slot(form).page(), nullptr) << form;
    // The next program starts afresh.
    test::startProgram();
    EXPECT_NE(menu::slot(1).page(), nullptr);
    EXPECT_EQ(menu::slot(3).page(), nullptr);
    EXPECT_TRUE(test::pageOf(1).isVisible());
}

TEST(Program, RunsItsEventLoopUntilTheVisiblePageIsClosed)
{
    test::startProgram();
    rt::Program* program = rt::Program::running();
    ASSERT_NE(program, nullptr);
    ASSERT_TRUE(program->started());
    // A second program cannot start while this one runs: slots are never refilled.
    EXPECT_THROW(rt::Program{pages::project()}, std::logic_error);
    QTimer::singleShot(0, [] {
        test::openTask(8);
        test::pageOf(9).close();
    });
    EXPECT_EQ(program->exec(), 0);
    // The pages live on until the program ends, not when its loop returns.
    ASSERT_NE(menu::slot(9).page(), nullptr);
    test::endProgram();
    EXPECT_EQ(rt::Program::running(), nullptr);
}

TEST(Program, ThePicturesItsPagesShareGoWithIt)
{
    const auto menuPicture = [](int form) {
        return test::pageOf(form).control<rt::CommandButton>(pages::menuButtonName(form))->picture().cacheKey();
    };
    test::openTask(2);
    test::click(2, pages::menuButtonName(2));
    test::openTask(3);
    const qint64 icon = test::pageOf(1).windowIcon().cacheKey(), picture = menuPicture(2);
    // One copy for every page that names it.
    EXPECT_EQ(test::pageOf(3).windowIcon().cacheKey(), icon);
    EXPECT_EQ(menuPicture(3), picture);
    test::endProgram();
    // Qt keeps its own copy of a picture loaded from a file; ours went with the program.
    QPixmapCache::clear();
    test::openTask(2);
    EXPECT_NE(test::pageOf(1).windowIcon().cacheKey(), icon);
    EXPECT_NE(menuPicture(2), picture);
}

// Notes every page that exists, at any event the application delivers,
// without an instance slot holding it.
class PagesOutsideSlots : public QObject {
public:
    PagesOutsideSlots() { qApp->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent*) override
    {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* page = qobject_cast<rt::Page*>(w);
            if (page && !inSlot(page))
                ++seen;
        }
        return false;
    }
    static bool inSlot(const rt::Page* page)
    {
        for (int form = 1; form <= menu::kPageCount; ++form)
            if (menu::slot(form).page() == page)
                return true;
        return false;
    }
    int seen = 0;
};

// Counts what is drawn off the pages (the warm-up draws its controls
// into an image) before and after the menu's first paint.
class DrawnOffPages : public QObject {
public:
    DrawnOffPages() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (event->type() != QEvent::Paint || !widget)
            return false;
        if (!qobject_cast<rt::Page*>(widget->window()))
            ++(menuPainted ? after : before);
        else if (widget->window() == menu::slot(1).page())
            menuPainted = true;
        return false;
    }
    bool menuPainted = false;
    int before = 0, after = 0;
};

TEST(Program, WarmsUpAfterTheFirstPaintWithoutMakingAPage)
{
    const DrawnOffPages drawn;
    test::startProgram();
    // Each test starts as the process does, with the warm-up still to do.
    EXPECT_FALSE(rt::testing::warmedUp());
    const PagesOutsideSlots outside;
    EXPECT_TRUE(QTest::qWaitFor([&] { return drawn.menuPainted && rt::testing::warmedUp(); }, 5000));
    // Start-up to the menu's first paint pays nothing for it.
    EXPECT_EQ(drawn.before, 0);
    EXPECT_GT(drawn.after, 0);
    // Not even for a moment: a check that counts the program's windows
    // would see a twenty-second page.
    EXPECT_EQ(outside.seen, 0);
    QCoreApplication::processEvents();
    for (int form = 2; form <= menu::kPageCount; ++form)
        EXPECT_EQ(menu::slot(form).page(), nullptr) << form;
    // Nothing of the warm-up stays behind.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (qobject_cast<rt::Page*>(w))
            EXPECT_EQ(w, &test::pageOf(1)) << w->objectName().toStdString();
    }
}

// The real program's project, with page FormN built by `create`; no
// program runs.
rt::ProjectDescription projectWith(int form, std::function<rt::Page*()> create)
{
    test::endProgram();
    rt::ProjectDescription project = pages::project();
    project.pages[size_t(form - 1)].create = std::move(create);
    return project;
}

// A page whose handler names a button it does not have.
class Misspelt : public rt::Page {
public:
    Misspelt(rt::PageLayout layout, const QString& button) : Page(std::move(layout))
    {
        onClick(button, [] {});
    }
};

struct MisspeltCase {
    const char* name;
    int form;  // the page built with a wrong button name
    QString button;
};

void PrintTo(const MisspeltCase& c, std::ostream* os) { *os << c.name; }

class MisspeltControl : public ::testing::TestWithParam<MisspeltCase> {};

TEST_P(MisspeltControl, StopsThePageFromBeingBuiltWithAReport)
{
    const MisspeltCase& c = GetParam();
    test::ScriptedServices script;
    const rt::PageLayout layout =
        c.form == 1 ? menu::form1Layout() : pages::taskPageLayout(pages::taskLayout(c.form), "", "");
    rt::Program program(projectWith(c.form, [layout, button = c.button] { return new Misspelt(layout, button); }));
    if (c.form == 1) {
        ASSERT_FALSE(program.started());
        EXPECT_EQ(program.exec(), 1);
    } else {
        ASSERT_TRUE(program.started());
        test::click(1, QStringLiteral("Command%1").arg(c.form - 1));
        EXPECT_EQ(script.exitStatuses, std::vector<int>{1});
    }
    ASSERT_EQ(script.errors.size(), 1);
    EXPECT_TRUE(script.errors[0].contains(c.button)) << script.errors[0].toStdString();
    EXPECT_EQ(menu::slot(c.form).page(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cases, MisspeltControl,
                         ::testing::Values(MisspeltCase{"menuAtStartUp", 1, "Comand7"},
                                           MisspeltCase{"taskPageAtFirstOpen", 3, "Command3"},
                                           MisspeltCase{"wrongCase", 12, "command1"}),
                         test::CaseName());

// The menu with one fault planted: its first task button's handler, or
// its title gone after the build, which the page's colours name.
class FaultyMenu : public rt::Page {
public:
    explicit FaultyMenu(std::function<void()> firstTask) : Page(menu::form1Layout())
    {
        if (firstTask)
            onClick(QStringLiteral("Command1"), std::move(firstTask));
        else
            delete control(QStringLiteral("Label1"));
    }
};

struct FaultCase {
    const char* name;
    std::function<rt::Page*()> create;  // the menu page
    std::function<void()> trigger;      // null for a fault at start-up
    QString detail;                     // what the report says of the exception
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

const auto clickFirstTask = [] { test::click(1, QStringLiteral("Command1")); };

std::vector<FaultCase> faultCases()
{
    return {
        {"logicErrorInAClick",
         [] { return new FaultyMenu([] { throw std::logic_error("the slot of a page that does not exist"); }); },
         clickFirstTask, "the slot of a page that does not exist"},
        {"outOfRangeInAClick", [] { return new FaultyMenu([] { (void)std::vector<int>(20).at(21); }); },
         clickFirstTask, "vector"},
        {"somethingElseInAClick", [] { return new FaultyMenu([] { throw 21; }); }, clickFirstTask, ""},
        // A run-time error outside any click is no user's: the page is not as its code takes it to be.
        {"runTimeErrorInASchemeChange", [] { return new FaultyMenu(nullptr); },
         [] {
             // The page keeps its own background, so the new scheme differs in more.
             QPalette dark = QApplication::palette();
             dark.setColor(QPalette::WindowText, Qt::white);
             QApplication::setPalette(dark);
         },
         "Не удалось создать окно Form1: в нём нет элемента Label1."},
        {"runTimeErrorInAPaletteChange", [] { return new FaultyMenu(nullptr); },
         [] {
             QPalette own = test::pageOf(1).palette();
             own.setColor(QPalette::WindowText, Qt::white);
             test::pageOf(1).setPalette(own);  // the toolkit tells the page at once
         },
         "Не удалось создать окно Form1: в нём нет элемента Label1."},
        {"logicErrorAtStartUp", []() -> rt::Page* { throw std::logic_error("no layout for Form1"); }, nullptr,
         "no layout for Form1"},
    };
}

class LastCatch : public ::testing::TestWithParam<FaultCase> {};

TEST_P(LastCatch, EndsTheProgramWithStatus1AndSaysWhatWentWrongOnceThePagesAreGone)
{
    const FaultCase& c = GetParam();
    test::ScriptedServices script;
    ::testing::internal::CaptureStderr();
    auto program = std::make_unique<rt::Program>(projectWith(1, c.create));
    EXPECT_EQ(program->started(), bool(c.trigger));
    if (c.trigger)
        c.trigger();  // returns: nothing unwinds through the toolkit
    const QString printed = QString::fromStdString(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(script.exitStatuses, std::vector<int>{1});
    EXPECT_EQ(program->exec(), 1);  // the event loop does not run again
    const QString report = rt::faultMessage(c.detail);
    EXPECT_TRUE(printed.contains(report)) << printed.toStdString();
    EXPECT_TRUE(script.errors.isEmpty()) << "a box over the pages the fault left";
    program.reset();
    ASSERT_EQ(script.errors.size(), 1);
    EXPECT_TRUE(script.errors[0].startsWith(report)) << script.errors[0].toStdString();
    EXPECT_EQ(menu::slot(1).page(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Faults, LastCatch, ::testing::ValuesIn(faultCases()), test::CaseName());

// With the real dialogs: the loop ends, whether the fault came before it
// ran or in it, and the box shows once the pages are gone.
TEST(LastCatch, TheRealBoxShowsAfterTheLoopHasEnded)
{
    for (const bool atStartUp : {true, false}) {
        SCOPED_TRACE(atStartUp ? "at start-up" : "in a click");
        const rt::ProjectDescription project = projectWith(1, [atStartUp]() -> rt::Page* {
            if (atStartUp)
                throw std::logic_error("no layout for Form1");
            return new FaultyMenu([] { throw std::logic_error("a broken handler"); });
        });
        ::testing::internal::CaptureStderr();
        auto program = std::make_unique<rt::Program>(project);
        if (!atStartUp)
            QTimer::singleShot(0, clickFirstTask);
        EXPECT_EQ(program->exec(), 1);
        QString shown;
        bool pagesGone = false;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                pagesGone = menu::slot(1).page() == nullptr;
                box->accept();
            }
        });
        answer.start(10);
        program.reset();
        ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(shown.startsWith(rt::faultMessage(atStartUp ? "no layout for Form1" : "a broken handler")))
            << shown.toStdString();
        EXPECT_TRUE(pagesGone);
    }
}

TEST(CountingLoops, SingleCounterThatCanNoLongerGrowIsAnOverflow)
{
    // 16777216 + 1 is 16777216 in a single: without the check the loop never ends.
    float f = 0;
    int passes = 0;
    auto body = [&] { return ++passes > 100 ? rt::Flow::Exit : rt::Flow::Next; };
    EXPECT_EQ(test::errorOf([&] { rt::For(f, 16777210.0f, rt::Variant(1e30), body); }), rt::ErrorKind::Overflow);
    EXPECT_EQ(passes, 7);  // 16777210 to 16777216, each once
    EXPECT_EQ(f, 16777216.0f);
    passes = 0;
    EXPECT_EQ(test::errorOf([&] { rt::For(f, 1e20f, rt::Variant(2e20), body); }), rt::ErrorKind::Overflow);
    EXPECT_EQ(passes, 1);
    // Up to the edge it counts as before.
    passes = 0;
    rt::For(f, 16777200.0f, rt::Variant(16777215.0), [&] { ++passes; });
    EXPECT_EQ(passes, 16);
    EXPECT_EQ(f, 16777216.0f);
}

TEST(CountingLoops, VariantCounterThatCanNoLongerGrowIsAnOverflow)
{
    struct Row {
        const char* name;
        rt::Variant start;
        int passes;  // up to the last value the step still changes
        const QString& range;
    };
    const Row rows[] = {
        {"single", rt::Variant(16777210.0f), 7, rt::kSingleRange},
        {"double", rt::Variant(9007199254740990.0), 3, rt::kDoubleRange},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        rt::Variant v;
        int passes = 0;
        try {
            rt::For(v, row.start, rt::Variant(1e30), [&] { return ++passes > 100 ? rt::Flow::Exit : rt::Flow::Next; });
            ADD_FAILURE() << "no run-time error";
        } catch (const rt::RuntimeError& e) {
            EXPECT_EQ(e.kind(), rt::ErrorKind::Overflow);
            EXPECT_TRUE(e.message().contains(row.range)) << e.what();
        }
        EXPECT_EQ(passes, row.passes);
    }
    // A counter that widens on its way keeps counting.
    rt::Variant v;
    int passes = 0;
    rt::For(v, rt::Variant(rt::Integer(32760)), rt::Variant(32770), [&] { ++passes; });
    EXPECT_EQ(passes, 11);
    EXPECT_EQ(rt::CDbl(v), 32771);
}

}  // namespace
