// The real prompts and error boxes of a run: who owns them, where they open,
// and where the keyboard focus is once they close.
#include "support.h"

#include "pages/taskpage.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// What a dialog looked like while it was up.
struct Seen {
    QString kind;  // "prompt" or "error"
    QWidget* owner;
    bool hasIcon;
    Qt::WindowModality modality;
    QString title;
    QPoint centre;
};

// Answers every dialog that comes up, in turn, from a list of typed texts;
// an error box is closed with its OK button.
class User {
public:
    explicit User(QStringList typed) : typed_(std::move(typed))
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] { act(); });
        poll_.start(5);
    }

    std::vector<Seen> seen;
    std::function<void(QWidget*)> whileUp;  // runs on each dialog before it is answered

private:
    void act()
    {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == last_)
            return;
        last_ = dialog;
        const bool prompt = qobject_cast<QInputDialog*>(dialog) != nullptr;
        seen.push_back({prompt ? "prompt" : "error", dialog->parentWidget(), !dialog->windowIcon().isNull(),
                        dialog->windowModality(), dialog->windowTitle(), dialog->geometry().center()});
        if (whileUp)
            whileUp(dialog);
        if (auto* input = qobject_cast<QInputDialog*>(dialog)) {
            input->findChild<QLineEdit*>()->setText(typed_.isEmpty() ? QString() : typed_.takeFirst());
            input->accept();
        } else if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            box->button(QMessageBox::Ok)->click();
        }
    }

    QStringList typed_;
    QTimer poll_;
    QPointer<QWidget> last_;
};

void settle()
{
    for (int k = 0; k < 5; ++k)
        QCoreApplication::processEvents();
}

// The page is the active window with the focus on `control` as soon as the
// run is over, and still once the window system has had its say.
void expectFocusBack(rt::Page& page, QWidget* control)
{
    for (const char* when : {"at once", "after events"}) {
        SCOPED_TRACE(when);
        EXPECT_EQ(QApplication::activeWindow(), &page);
        EXPECT_EQ(QApplication::focusWidget(), control)
            << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");
        settle();
    }
}

// Offscreen: a window manager keeps the page from where the test moves it.
TEST(Dialogs, APromptBelongsToThePageThatAsksOffscreen)
{
    test::startProgram();
    test::openTask(2);
    rt::Page& page = test::pageOf(2);
    page.move(-250, 40);  // far from the screen's centre
    settle();
    QWidget* solve = page.control(pages::solveButtonName(2));
    solve->setFocus(Qt::TabFocusReason);
    User user({"1", "5"});
    test::click(2, pages::solveButtonName(2));
    EXPECT_EQ(page.printedText().value(0), " 5 ");  // the echo of what was typed
    ASSERT_EQ(user.seen.size(), 2u);
    for (const Seen& s : user.seen) {
        EXPECT_EQ(s.kind, "prompt");
        EXPECT_EQ(s.owner, &page);
        EXPECT_TRUE(s.hasIcon);
        EXPECT_EQ(s.modality, Qt::ApplicationModal);
        EXPECT_EQ(s.title, "");  // passed empty, kept empty
        EXPECT_TRUE(page.frameGeometry().contains(s.centre));
        EXPECT_LE((s.centre - page.frameGeometry().center()).manhattanLength(), 40);
    }
    expectFocusBack(page, solve);
}

// Offscreen: the box is placed at once, maybe before a window manager has
// framed and placed the page.
TEST(Dialogs, AnErrorBoxBelongsToThePageWhoseRunFailedOffscreen)
{
    test::startProgram();
    test::openTask(4);  // task 3: two coordinates, no size
    rt::Page& page = test::pageOf(4);
    settle();
    auto* listing = page.control("Text1");
    listing->setFocus(Qt::TabFocusReason);
    User user({"1", "abc"});
    test::click(4, pages::solveButtonName(4));
    ASSERT_EQ(user.seen.size(), 3u);
    EXPECT_EQ(user.seen[2].kind, "error");
    for (const Seen& s : user.seen) {
        EXPECT_EQ(s.owner, &page) << s.kind.toStdString();
        EXPECT_TRUE(s.hasIcon);
        EXPECT_EQ(s.modality, Qt::ApplicationModal);
        EXPECT_TRUE(page.frameGeometry().contains(s.centre));
    }
    expectFocusBack(page, listing);
    // The next key works without a click: Tab moves on from the listing.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), listing);
    EXPECT_EQ(QApplication::focusWidget()->window(), &page);
}

// Offscreen: the keys go at once, before a window system activates the page.
TEST(Dialogs, KeysAloneRunATaskAgainAndAgainOffscreen)
{
    // Enter on the solve button, type, Enter; the page takes the next Enter.
    test::startProgram();
    test::openTask(8);  // Form8's first focus is its statement, then the solve button
    rt::Page& page = test::pageOf(8);
    settle();
    QWidget* solve = page.control(pages::solveButtonName(8));
    solve->setFocus(Qt::TabFocusReason);
    settle();
    User user({"1", "4", "1", "4"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    expectFocusBack(page, solve);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    const QStringList once = page.printedText();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    expectFocusBack(page, solve);
    EXPECT_EQ(user.seen.size(), 4u);
    EXPECT_EQ(page.printedText(), once + once);
}

// What a screen reader says of each prompt: the window, then the entry.
TEST(Dialogs, APromptIsNamedByItsTaskAndWhatItAsks)
{
    const QString size = QStringLiteral("Введите размер массива"), number = QStringLiteral("Введите число"),
                  set = QStringLiteral("заданный набор чисел");
    struct Row {
        int form;
        QStringList typed;
        QStringList entries;  // the entry's name at each prompt
    };
    const std::vector<Row> rows = {
        {2, {"2", "5", "7"}, {size, number, number}},
        {4, {"1", "2"}, {number, number}},  // task 3: two coordinates, no size
        {9, {"2", "1", "2", "1.5", "1"}, {size, set, set, "введите число", "точность"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("Form" + std::to_string(row.form));
        test::startProgram();
        test::openTask(row.form);
        User user(row.typed);
        QStringList windows, entries, labels;
        user.whileUp = [&](QWidget* dialog) {
            windows << QAccessible::queryAccessibleInterface(dialog)->text(QAccessible::Name);
            auto* edit = dialog->findChild<QLineEdit*>();
            entries << (edit ? QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Name) : "<none>");
            labels << static_cast<QInputDialog*>(dialog)->labelText();
        };
        test::click(row.form, pages::solveButtonName(row.form));
        ASSERT_EQ(user.seen.size(), size_t(row.entries.size()));
        EXPECT_EQ(entries, row.entries);
        EXPECT_EQ(windows, QStringList(row.entries.size(), QStringLiteral("Задача %1").arg(row.form - 1)));
        for (const Seen& s : user.seen)
            EXPECT_EQ(s.title, "");  // what the prompt shows is the listing's
        EXPECT_EQ(labels.count(QString()), row.entries.count(number));
    }
}

// The event loop depth at which each watched window was hidden.
class HideDepths : public QObject {
public:
    std::vector<int> depths;

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            depths.push_back(QThread::currentThread()->loopLevel());
        return false;
    }
};

// An answer that is no number: the focus goes from the prompts to the
// error box, and to the page only once the box is closed.
// Offscreen: each dialog is answered before a window system could activate it.
TEST(Dialogs, TheFocusGoesFromThePromptToTheErrorBoxNotThroughThePageOffscreen)
{
    test::startProgram();
    test::openTask(2);
    rt::Page& page = test::pageOf(2);
    settle();
    QWidget* solve = page.control(pages::solveButtonName(2));
    solve->setFocus(Qt::TabFocusReason);
    settle();
    QStringList path;  // where the focus went, one entry per window
    const auto connection = QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget*, QWidget* now) {
        if (!now)
            return;
        const QString where = now->window() == &page                     ? "page"
                              : qobject_cast<QInputDialog*>(now->window()) ? "prompt"
                              : qobject_cast<QMessageBox*>(now->window())  ? "error"
                                                                           : "elsewhere";
        if (path.isEmpty() || path.last() != where)
            path << where;
    });
    User user({"2", "abc"});
    HideDepths prompts;
    user.whileUp = [&](QWidget* dialog) {
        if (qobject_cast<QInputDialog*>(dialog))
            dialog->installEventFilter(&prompts);
    };
    const int clickDepth = QThread::currentThread()->loopLevel();
    test::click(2, pages::solveButtonName(2));
    expectFocusBack(page, solve);
    QObject::disconnect(connection);
    ASSERT_EQ(user.seen.size(), 3u);
    EXPECT_EQ(user.seen[2].kind, "error");
    EXPECT_EQ(path, QStringList({"prompt", "error", "page"}));
    // A window manager hands the keyboard to the page as a prompt goes. Each
    // prompt went only once its own loop was over, so no window system event
    // was handled before the next dialog was up to block the page.
    EXPECT_EQ(prompts.depths, std::vector<int>(2, clickDepth));
}

TEST(Dialogs, TheProgramCarriesTheWindowIcon)
{
    test::startProgram();
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_EQ(QApplication::windowIcon().cacheKey(), test::pageOf(1).windowIcon().cacheKey());
}

TEST(Dialogs, NoRunningClickMeansNoOwner)
{
    test::startProgram();
    rt::DialogServices real;
    User user({"7"});
    EXPECT_EQ(real.prompt("", "", ""), QString("7"));
    ASSERT_EQ(user.seen.size(), 1u);
    EXPECT_EQ(user.seen[0].owner, nullptr);
}

// Last: the failed switch ends the program, which also ends the next event loop.
TEST(Dialogs, AFailedSwitchLeavesNoPageToOwnItsReport)
{
    test::startProgram();
    rt::testing::failNext(rt::PageOperation::Show, "Form4");
    User user({});
    test::click(1, "Command3");  // Form1 is hidden by now
    ASSERT_EQ(user.seen.size(), 1u);
    EXPECT_EQ(user.seen[0].kind, "error");
    EXPECT_EQ(user.seen[0].owner, nullptr);
    EXPECT_TRUE(user.seen[0].hasIcon);  // the program's own icon
    EXPECT_EQ(user.seen[0].modality, Qt::ApplicationModal);
}

}  // namespace
