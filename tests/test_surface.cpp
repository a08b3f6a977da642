// The print statement, the page surface and the input prompt, through a
// small solver of the common shape: size prompt, element loop, echo line.
#include "support.h"

#include "runtime/fixedarray.h"
#include "runtime/loops.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using rt::Integer;
using rt::Variant;

// A page with one button. The layout counts 15 units to a pixel: 15240 by 6435 is 1016 by 429
// pixels, the size that the resize test below returns to.
rt::PageLayout skeletonLayout()
{
    rt::PageLayout layout;
    layout.name = "Skeleton";
    layout.caption = "Zorvat";
    layout.clientWidth = 15240;
    layout.clientHeight = 6435;
    rt::ControlLayout solve;
    solve.name = "Command1";
    solve.rect = {5760, 5640, 1935, 735};
    solve.caption = "Решение";
    layout.controls = {solve};
    return layout;
}

// Size into a page variant, elements echoed, the empty print statement.
class SkeletonPage : public rt::Page {
public:
    SkeletonPage() : Page(skeletonLayout())
    {
        onClick("Command1", [this] {
            // Stays empty and is made anew on each click, so the element prompts have nothing to
            // offer, whatever was typed before.
            Variant z;
            // n is both the target and the offered default, which is how a second run comes to
            // offer the first size.
            rt::Input(n, "Введите размер массива", "", n);
            rt::For(i, 1, n, [&] {
                // The index is checked while a(i) is worked out, before anything is asked. With
                // size 101 the error therefore comes after 101 prompts: the size and a hundred
                // elements.
                rt::Input(a(i), "", "", z);
                Print(a(i), rt::semi);
            });
            // Ends the echo line, and alone makes the empty line for size 0. An error in the loop
            // skips it, so the line stays open and the next run goes on in it.
            Print();
        });
    }
    // Goes through the button, so that an error inside the handler is reported as it is for a real
    // click and does not reach the test.
    void solve() { control<QAbstractButton>("Command1")->click(); }

    rt::FixedArray<Integer> a;
    // Belongs to the page and not to the handler, so it outlives a run. As a Variant it holds the
    // answer as typed, blank included, or the empty text of a cancel.
    Variant n;
    Integer i;
};

// The answers "1", "2", ... up to count; the size has to be put in front by the caller.
QStringList numbers(int count)
{
    QStringList list;
    for (int k = 1; k <= count; ++k)
        list << QString::number(k);
    return list;
}

// Each positive number brings a blank on both sides, so echo(2) is " 1  2 " with two blanks in the
// middle.
QString echo(int count)
{
    QString line;
    for (int k = 1; k <= count; ++k)
        line += QStringLiteral(" %1 ").arg(k);
    return line;
}

TEST(Skeleton, SizesAtTheEdges)
{
    struct Row {
        const char* name;
        QStringList answers;
        // Counts the size prompt too, and the prompt whose answer fails: "2", "32768" makes two.
        int prompts;
        QStringList printed;
        QString error;
    };
    const Row rows[] = {
        {"size 0 leaves an empty line", {"0"}, 1, {""}, {}},
        {"negative size", {"-4"}, 1, {""}, {}},
        {"size 100", QStringList{"100"} + numbers(100), 101, {echo(100)}, {}},
        {"size 101 stops before the 101st prompt", QStringList{"101"} + numbers(100), 101, {echo(100)},
         test::kIndexOutOfRange},
        {"size 2.5 reads two", {"2.5", "1", "2"}, 3, {echo(2)}, {}},
        {"abc at an element", {"3", "1", "abc"}, 3, {echo(1)}, test::kTypeMismatch},
        {"32767 and -32768 are stored", {"2", "32767", "-32768"}, 3, {" 32767 -32768 "}, {}},
        {"32768 is an overflow", {"2", "32768"}, 2, {}, test::kOverflow},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new script and a new page for each row, since prompts, errors and printed lines pile
        // up in them.
        test::ScriptedServices script;
        script.answerEach(row.answers);
        SkeletonPage page;
        page.solve();
        EXPECT_EQ(int(script.prompts.size()), row.prompts);
        EXPECT_EQ(page.printedText(), row.printed);
        if (row.error.isEmpty())
            EXPECT_TRUE(script.errors.isEmpty());
        else
            EXPECT_TRUE(script.errors.size() == 1 && script.errors[0].startsWith(row.error));
        EXPECT_TRUE(script.exitStatuses.empty());
    }
}

TEST(Skeleton, CancelAtTheSizePrompt)
{
    test::ScriptedServices script;
    script.answer({test::Cancel});
    SkeletonPage page;
    page.solve();
    // Must hold before errors[0] is read below.
    ASSERT_EQ(script.errors.size(), 1);
    EXPECT_TRUE(script.errors[0].startsWith(test::kTypeMismatch));
    EXPECT_EQ(page.n.kind(), Variant::Kind::Text);  // the empty text was stored
    EXPECT_TRUE(page.printedText().isEmpty());
    // The page goes on: the next run offers the empty text and works.
    script.answer({"1", "9"});
    page.solve();
    EXPECT_EQ(page.printedText(), QStringList{" 9 "});
}

TEST(Skeleton, SecondRunGoesOnBelowAndOffersTheTypedSize)
{
    test::ScriptedServices script;
    SkeletonPage page;
    page.show();
    script.answer({" 2", "5", "7"});
    page.solve();
    page.hide();
    page.show();
    script.answer({"1", "3"});
    page.solve();
    // The first run took prompts 0 to 2, the size and two elements, so index 3 is the size prompt
    // of the second run.
    EXPECT_EQ(script.prompts[3].defaultText, " 2");  // exactly as typed
    EXPECT_EQ(page.printedText(), (QStringList{" 5  7 ", " 3 "}));
    // After an error the open echo line stays, and the next run continues it.
    script.answer({"3", "4", "x"});
    page.solve();
    script.answer({"1", "8"});
    page.solve();
    EXPECT_EQ(page.printedText(), (QStringList{" 5  7 ", " 3 ", " 4  8 "}));
}

// Has no click handler; the tests call Print on it directly.
class PrintPage : public rt::Page {
public:
    PrintPage() : Page(skeletonLayout()) {}
};

TEST(PrintStatement, SeparatorsAndZones)
{
    PrintPage page;
    // A semicolon at the end of a statement keeps the line open, which is why "otwet" and " 7"
    // share one. A comma is a tab in the printed text. A text in a Variant prints as it is, with
    // only its own blank, while a number gets one on each side.
    page.Print("x", rt::semi, "       ", rt::semi, "y");
    page.Print(Integer(5), rt::comma, Variant(Integer(2)));
    page.Print("otwet", rt::semi);
    page.Print(Variant(" 7"));
    page.Print();
    page.Print(2.5f, rt::comma);
    page.Print("a");
    EXPECT_EQ(page.printedText(),
              (QStringList{"x       y", " 5 \t 2 ", "otwet 7", "", " 2.5 \ta"}));
}

TEST(PageSurface, DrawsWhatWasPrintedAndKeepsIt)
{
    PrintPage page;
    page.show();
    // Taken before anything is printed; without it the test could not tell drawn text from an
    // empty page.
    const QImage blank = page.grab().toImage();
    page.Print("otwet", rt::semi, Integer(12345));
    const QImage printed = page.grab().toImage();
    const QRect firstLine(0, 0, 200, page.surface().lineHeight());
    EXPECT_NE(blank.copy(firstLine), printed.copy(firstLine));
    page.hide();
    page.show();
    EXPECT_EQ(page.grab().toImage(), printed);
    page.resize(300, 200);
    // Back to the original size, as images of different sizes never compare equal.
    page.resize(1016, 429);
    EXPECT_EQ(page.grab().toImage(), printed);
}

TEST(PageSurface, LinesAdvanceByTheFontsLineSpacing)
{
    PrintPage page;
    for (int k = 0; k < 3; ++k)
        page.Print(Integer::checked(k));
    EXPECT_EQ(page.surface().lineCount(), 4);  // three ended lines and the open one
    // Lines count from 0, so the third one starts two line spacings below the top.
    EXPECT_EQ(page.surface().lineRect(2, 100).top(), 2 * QFontMetrics(page.font()).lineSpacing());
}

// Where each item lands: after `;` right after the item before it, after
// `,` at the next zone's column, after an ended line at the left edge one
// line lower. Checked on the surface's record and on the drawn pixels.
TEST(PageSurface, ItemsLandWhereTheirSeparatorsPutThem)
{
    PrintPage page;
    page.show();
    // Grabbed while the page is still empty; the expected text is painted onto it further down, so
    // the button and the background match by themselves.
    QImage expected = page.grab().toImage();
    const QFontMetrics metrics(page.font());
    // Zones are measured in average character widths of the page's font, so the columns move when
    // the font changes.
    const int zone = rt::PageSurface::kZoneColumns * metrics.averageCharWidth();
    const auto width = [&](const QString& text) { return metrics.horizontalAdvance(text); };
    const QString wide = QStringLiteral("a label wider than one zone");
    ASSERT_GT(width(wide), zone);

    page.Print("otwet", rt::semi, Integer(12));
    // Each comma moves on by one zone: "y" lands at zone, and the two commas after it pass 2 *
    // zone and put "z" at 3 * zone.
    page.Print(Integer(5), rt::comma, "y", rt::comma, rt::comma, "z");
    page.Print(wide, rt::comma, "w");
    page.Print();
    // Three statements make one line here: the first two end in a separator, and only "b" ends it.
    page.Print("a", rt::semi, "  ", rt::semi);
    page.Print(Integer(-7), rt::comma);
    page.Print("b");

    struct Item {
        int line, x;
        QString text;
    };
    const Item items[] = {
        {0, 0, "otwet"}, {0, width("otwet"), " 12 "},
        {1, 0, " 5 "}, {1, zone, "y"}, {1, 3 * zone, "z"},
        {2, 0, wide}, {2, 2 * zone, "w"},
        // line 3 is the empty statement's
        {4, 0, "a"}, {4, width("a"), "  "}, {4, width("a  "), "-7 "}, {4, zone, "b"},
    };
    const auto& lines = page.surface().lines();
    ASSERT_EQ(lines.size(), 6);  // five ended lines and the open one
    std::vector<Item> recorded;
    // Flattens the record to one list in reading order. The empty line has no runs and so adds
    // nothing.
    for (int line = 0; line < lines.size(); ++line)
        for (const rt::PageSurface::Run& run : lines[line])
            recorded.push_back({line, run.x, run.text});
    ASSERT_EQ(recorded.size(), std::size(items));
    for (size_t k = 0; k < recorded.size(); ++k) {
        SCOPED_TRACE(items[k].text.toStdString());
        EXPECT_EQ(recorded[k].line, items[k].line);
        EXPECT_EQ(recorded[k].x, items[k].x);
        EXPECT_EQ(recorded[k].text, items[k].text);
    }

    // The page shows the text where the items say, one line spacing apart.
    QPainter painter(&expected);
    painter.setFont(page.font());
    painter.setPen(Qt::black);
    // drawText takes the baseline and not the top of the text, hence the ascent on top of the
    // line's offset.
    for (const Item& item : items)
        painter.drawText(item.x, item.line * metrics.lineSpacing() + metrics.ascent(), item.text);
    // Painting has to be finished before the image is compared.
    painter.end();
    EXPECT_TRUE(page.grab().toImage() == expected) << "the text is not drawn where its items lie";
}

// The real dialogs, answered as a user would.
template <class Dialog, class Act>
void whenModal(Act act)
{
    // Call this before the dialog opens: opening blocks the test, and the timer fires inside the
    // dialog's own event loop, where the dialog is the active modal widget.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(dialog);
    });
}

TEST(InputPrompt, TheRealDialog)
{
    rt::DialogServices real;
    // The checks run while prompt() is waiting below; accept() closes the dialog and lets it
    // return the "7" set here.
    whenModal<QInputDialog>([](QInputDialog* d) {
        EXPECT_EQ(d->labelText(), "Введите размер массива");
        EXPECT_EQ(d->windowTitle(), "");
        auto* edit = d->findChild<QLineEdit*>();
        EXPECT_EQ(edit->text(), "12");
        EXPECT_EQ(edit->selectedText(), "12");  // typing replaces the default
        const auto buttons = d->findChild<QDialogButtonBox*>()->buttons();
        QStringList texts;
        for (auto* b : buttons)
            texts << b->text();
        EXPECT_TRUE(texts.contains("ОК"));
        EXPECT_TRUE(texts.contains("Отмена"));
        edit->setText("7");
        d->accept();
    });
    EXPECT_EQ(real.prompt("Введите размер массива", "", "12"), QString("7"));

    whenModal<QInputDialog>([](QInputDialog* d) { d->reject(); });
    // A cancel gives no value at all, not the offered "5", so a caller can tell it from an answer.
    EXPECT_EQ(real.prompt("", "", "5"), std::nullopt);

    // Through the seam a cancel is the empty text.
    rt::setServices(&real);
    whenModal<QInputDialog>([](QInputDialog* d) { d->reject(); });
    EXPECT_EQ(rt::InputBox("", "", Variant()), QString());
    // The services are taken back before `real` goes out of scope, or the stored pointer would
    // outlive it.
    rt::setServices(nullptr);
}

TEST(ErrorReport, TheRealMessageBox)
{
    rt::DialogServices real;
    whenModal<QMessageBox>([](QMessageBox* box) {
        EXPECT_EQ(box->windowTitle(), "Zorvat");
        EXPECT_EQ(box->text(), "Переполнение: 32768 — вне диапазона от -32768 до 32767.");
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        // Closes the box, without which reportError would not return.
        box->button(QMessageBox::Ok)->click();
    });
    real.reportError("Переполнение: 32768 — вне диапазона от -32768 до 32767.");
}

}  // namespace
