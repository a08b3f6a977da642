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
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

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
    {
        const test::PromptHand hand([&](QInputDialog& dialog, QLineEdit&) {
            saidAtPrompts << notified(&page);
            dialog.setTextValue(answers.value(int(saidAtPrompts.size()) - 1));
        });
        test::solve(2);
    }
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
    const test::PromptHand hand([&](QInputDialog& dialog, QLineEdit& edit) {
        QGuiApplication::clipboard()->setText(QString(rt::kEntryLimit + 1, u'7'));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        if (auto* note = dialog.findChild<QLabel*>(QStringLiteral("refusal")))
            shown = note->text();
        said = notified(&dialog);
    });
    rt::DialogServices real;
    real.prompt("", "", "12");
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(said, shown);
}

// Lines read through the bus from anywhere on a long page are the lines
// printed there, at their place: the reads look up the lines they need
// (what one costs is the benchmark's to report).
TEST(ScreenReader, ReadsAnyLineOfALongPageAtItsPlace)
{
    test::startProgram();
    rt::Page page(pages::taskPageLayout(pages::taskLayout(2), QString(), QString()));
    const int lines = 20000;
    for (int k = 0; k < lines; ++k)
        page.Print(QStringLiteral("otwet"), rt::semi, rt::Integer::checked(k % 30000));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(page.printedTextObject())->textInterface();
    const QStringList printed = page.printedText();
    ASSERT_EQ(printed.size(), lines);
    const int height = page.surface().lineHeight();
    for (const int line : {0, 1, lines / 2, lines - 2, lines - 1}) {
        SCOPED_TRACE(line);
        int offset = 0;
        for (int k = 0; k < line; ++k)
            offset += int(printed[k].size()) + 1;
        int start = -1, end = -1;
        const QString read = text->textAtOffset(offset + 2, QAccessible::LineBoundary, &start, &end);
        EXPECT_EQ(read.chopped(read.endsWith(u'\n') ? 1 : 0), printed[line]);
        EXPECT_EQ(start, offset);
        EXPECT_EQ(text->text(offset, offset + int(printed[line].size())), printed[line]);
        const QRect at = text->characterRect(offset);
        EXPECT_EQ(page.mapFromGlobal(at.topLeft()).y(), line * height);
        EXPECT_EQ(text->offsetAtPoint(at.center()), offset);
    }
}

}  // namespace
