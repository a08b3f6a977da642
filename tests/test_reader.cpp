// What a screen reader reads and is told to say: a statement read as text
// line by line, the printed lines said once the page has the keyboard, a
// refused paste said as it happens, and a long printed text read a line at
// a time.
#include "support.h"

#include "pages/taskpage.h"
#include "runtime/promptentry.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// A screen reader's view of one widget's text: its lines as the reader asks
// for them, with where each was drawn.
struct ReadLine {
    QString text;
    int start;
    QRect firstCharacter;
};

std::vector<ReadLine> linesOf(QAccessibleTextInterface& text)
{
    std::vector<ReadLine> lines;
    for (int offset = 0; offset < text.characterCount();) {
        int start = -1, end = -1;
        const QString line = text.textAtOffset(offset, QAccessible::LineBoundary, &start, &end);
        if (end <= offset) {
            ADD_FAILURE() << "no line at " << offset;
            break;
        }
        lines.push_back({line, start, text.characterRect(start)});
        offset = end;
    }
    return lines;
}

TEST(ScreenReader, ReadsEveryStatementAndTheTitleAsTextLineByLine)
{
    test::startProgram();
    for (int form = 1; form <= pages::kLastTaskForm; ++form) {
        SCOPED_TRACE("Form" + std::to_string(form));
        if (form > 1)
            test::openTask(form);
        auto* label = test::pageOf(form).control<QLabel>("Label1");
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(face, nullptr);
        // Read whole, it is its text (object navigation); it says what it is.
        EXPECT_EQ(face->text(QAccessible::Name), label->text());
        EXPECT_EQ(face->text(QAccessible::Description), form == 1 ? QString() : QStringLiteral("Условие задачи"));
        QAccessibleTextInterface* text = face->textInterface();
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(0, text->characterCount()), label->text());

        // Line by line (a review), each line where it was drawn, one below
        // the other, in the label, and found again at its place.
        const std::vector<ReadLine> lines = linesOf(*text);
        QString joined;
        for (const ReadLine& line : lines)
            joined += line.text;
        EXPECT_EQ(joined, label->text());
        if (form > 1)
            EXPECT_GE(lines.size(), 3u) << "a statement wraps on its page";
        const QRect area(label->mapToGlobal(QPoint(0, 0)), label->size());
        for (size_t k = 0; k < lines.size(); ++k) {
            EXPECT_TRUE(area.contains(lines[k].firstCharacter)) << k;
            if (k > 0)
                EXPECT_GE(lines[k].firstCharacter.top(), lines[k - 1].firstCharacter.bottom()) << k;
            EXPECT_EQ(text->offsetAtPoint(lines[k].firstCharacter.center()), lines[k].start) << k;
        }
    }
}

// A screen reader listening, as Qt tells the program when one comes. Qt
// hands no event over offscreen, so what a reader is told to say is read
// from the notification it is shown: the window's accessible child of that
// role.
class ReaderOn {
public:
    ReaderOn() { QAccessible::setActive(true); }
    ~ReaderOn() { QAccessible::setActive(false); }
};

QString notified(QWidget* window)
{
    for (QObject* child : window->children()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child);
        if (face && face->role() == QAccessible::Notification) {
            EXPECT_EQ(face->parent(), QAccessible::queryAccessibleInterface(window));
            EXPECT_TRUE(face->rect().isEmpty()) << "drawn nowhere";
            return face->text(QAccessible::Name);
        }
    }
    return QString();
}

TEST(ScreenReader, SaysWhatARunPrintedOnceThePageHasTheKeyboard)
{
    test::ScriptedServices script;
    test::startProgram();
    test::openTask(2);
    rt::Page& page = test::pageOf(2);
    page.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    const ReaderOn reader;
    script.answer({"3", "5", "7", "9"});
    test::solve(2);
    EXPECT_EQ(notified(&page), QString()) << "said during the run";
    QCoreApplication::processEvents();
    // All of it at once: the echo line and the answer.
    EXPECT_EQ(notified(&page), page.printedText().join(u'\n'));
    EXPECT_TRUE(notified(&page).contains("\notwet 9"));
}

TEST(ScreenReader, SaysNothingWhileAPromptHasTheKeyboardAndAllOnceThePageHasItBack)
{
    test::startProgram();
    test::openTask(2);
    rt::Page& page = test::pageOf(2);
    const ReaderOn reader;
    const QStringList answers = {"3", "5", "7", "9"};
    QStringList saidAtPrompts;
    QTimer poll;
    QPointer<QWidget> handled;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == handled)
            return;
        handled = dialog;
        saidAtPrompts << notified(&page);
        dialog->setTextValue(answers.value(int(saidAtPrompts.size()) - 1));
        dialog->accept();
    });
    poll.start(5);
    test::solve(2);
    poll.stop();
    // The echoes of the earlier answers were printed under the later prompts.
    EXPECT_EQ(saidAtPrompts, QStringList(4, QString()));
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    for (int k = 0; k < 100 && notified(&page).isEmpty(); ++k)
        QTest::qWait(10);
    EXPECT_EQ(notified(&page), " 5  7  9 \notwet 9 ");
}

TEST(ScreenReader, SaysARefusedPasteInTheWordsShown)
{
    test::startProgram();
    const ReaderOn reader;
    QString shown, said;
    QTimer poll;
    QPointer<QWidget> handled;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog == handled)
            return;
        handled = dialog;
        QGuiApplication::clipboard()->setText(QString(rt::kEntryLimit + 1, u'7'));
        QTest::keyClick(dialog->findChild<QLineEdit*>(), Qt::Key_V, Qt::ControlModifier);
        if (auto* note = dialog->findChild<QLabel*>(QStringLiteral("refusal")))
            shown = note->text();
        said = notified(dialog);
        dialog->accept();
    });
    poll.start(5);
    rt::DialogServices real;
    real.prompt("", "", "12");
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(said, shown);
}

// A line read through the bus costs what the line costs: on a page of
// 20,000 lines as on a page of one, give or take the timer.
TEST(ScreenReader, ReadsALineOfALongPageAsFastAsOfAShortOne)
{
    test::startProgram();
    auto timeLineReads = [](int lines) {
        rt::Page page(pages::taskPageLayout(pages::taskLayout(2), QString(), QString()));
        for (int k = 0; k < lines; ++k)
            page.Print(QStringLiteral("otwet"), rt::semi, rt::Integer::checked(k % 30000));
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(page.printedTextObject())->textInterface();
        const int middle = text->characterCount() / 2;
        QElapsedTimer clock;
        clock.start();
        int start = 0, end = 0;
        for (int k = 0; k < 2000; ++k) {
            text->textAtOffset(middle, QAccessible::LineBoundary, &start, &end);
            text->text(start, end);
            text->characterRect(middle);
        }
        EXPECT_TRUE(text->text(start, end).startsWith("otwet ")) << lines;
        return clock.nsecsElapsed();
    };
    const qint64 shortPage = timeLineReads(1), longPage = timeLineReads(20000);
    EXPECT_LT(longPage, 5 * shortPage + 20'000'000) << longPage / 1e6 << " ms against " << shortPage / 1e6;
}

}  // namespace
