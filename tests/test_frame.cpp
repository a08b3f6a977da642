// The task pages as built, against their layout table.
#include "support.h"

#include "pages/taskpage.h"
#include "runtime/controls.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

using rt::kHighlightText;
using rt::kInactiveBorder;
using rt::kWhite;

// Expected font of one control, with its size in points and its weight reduced to bold or not. A
// QFont has no character set, so expectFont leaves charset out, and the layout loop in the first
// test compares it.
struct Font {
    const char* name;
    double points;
    bool bold;
    int charset;
};

// Measures are in the table's own unit, fifteen to a pixel. They go through px before they are
// compared with a widget.
struct Rect {
    int left, top, width, height;
};

// What one task page must look like. The rows included into kRows fill this aggregate by position,
// so a member moved or inserted here shifts the values of each row. The names of the solve and
// menu buttons are given per row, while Label1 and Text1 are fixed in the tests.
struct Row {
    int form;
    struct {
        int width, height;
    } client;
    // Empty when the page stores no font of its own. The test then skips the font comparison but
    // still checks that the layout has none.
    std::optional<Font> pageFont;
    Rect label;
    Font labelFont;
    rt::Colour labelColour;
    Rect listing;
    Font listingFont;
    const char* solve;
    Rect solveRect;
    Font solveFont;
    const char* menu;
    Rect menuRect;
};

const Row kRows[] = {
#include "frame_rows.inc"
};

// Integer division drops the remainder of each measure on its own: a left of 1000 gives 66, and
// the width is converted by itself, not as the difference of two edges.
QRect px(const Rect& r) { return QRect(r.left / 15, r.top / 15, r.width / 15, r.height / 15); }

// Compares pixel sizes, at four pixels to three points: 15.75 points must give 21 and 8.25 must
// give 11. The checks do not stop at the first mismatch, and the text in what tells which control
// a failure belongs to.
void expectFont(const QFont& actual, const Font& expected, const char* what)
{
    EXPECT_EQ(actual.family(), QString::fromLatin1(expected.name)) << what;
    EXPECT_EQ(actual.pixelSize(), qRound(expected.points * 4 / 3)) << what;
    EXPECT_EQ(actual.bold(), expected.bold) << what;
}

class TaskFrame : public ::testing::TestWithParam<Row> {
protected:
    // Runs before each parameterised body, which can therefore take the row's page as already
    // open.
    void SetUp() override
    {
        test::startProgram();
        test::openTask(GetParam().form);
    }
};

TEST_P(TaskFrame, ControlsStandWhereTheTableSays)
{
    const Row& row = GetParam();
    rt::Page& page = test::pageOf(row.form);
    EXPECT_EQ(page.objectName(), QStringLiteral("Form%1").arg(row.form));
    EXPECT_EQ(page.windowTitle(), "Zorvat");
    EXPECT_EQ(page.size(), QSize(row.client.width / 15, row.client.height / 15));
    EXPECT_EQ(page.palette().color(QPalette::Window), rt::toQColor(rt::kHighlight));
    EXPECT_FALSE(page.windowIcon().isNull());
    if (row.pageFont)
        expectFont(page.font(), *row.pageFont, "page font");
    // Ties the two both ways: a font the table does not know fails here, although the comparison
    // above was skipped for it.
    EXPECT_EQ(page.layout().font.has_value(), row.pageFont.has_value());
    // Holds with or without a stored font: printed output must use whatever font the page ended up
    // with.
    EXPECT_EQ(page.surface().font(), page.font());

    auto* label = page.control<QLabel>("Label1");
    // An assertion, because the lines below dereference the pointer.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->geometry(), px(row.label));
    expectFont(label->font(), row.labelFont, "label");
    EXPECT_EQ(label->palette().color(QPalette::WindowText), rt::toQColor(row.labelColour));
    EXPECT_FALSE(label->autoFillBackground());
    EXPECT_TRUE(label->wordWrap());

    auto* listing = page.control<QPlainTextEdit>("Text1");
    ASSERT_NE(listing, nullptr);
    EXPECT_EQ(listing->geometry(), px(row.listing));
    expectFont(listing->font(), row.listingFont, "listing");
    EXPECT_EQ(listing->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(listing->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(listing->isReadOnly());

    auto* solve = page.control<rt::CommandButton>(row.solve);
    ASSERT_NE(solve, nullptr);
    // The table and solveButtonName must agree, since other tests find the button through that
    // function.
    EXPECT_EQ(pages::solveButtonName(row.form), row.solve);
    EXPECT_EQ(solve->text(), "Решение");
    EXPECT_EQ(solve->geometry(), px(row.solveRect));
    expectFont(solve->font(), row.solveFont, "solve button");

    auto* menuButton = page.control<rt::CommandButton>(row.menu);
    ASSERT_NE(menuButton, nullptr);
    EXPECT_EQ(menuButton->geometry(), px(row.menuRect));
    // The button shows a picture and no text, which leaves the tool tip as its wording.
    EXPECT_TRUE(menuButton->text().isEmpty());
    EXPECT_EQ(menuButton->toolTip(), "MENU");
    EXPECT_EQ(menuButton->picture().size(), QSize(47, 38));

    // Character sets live in the layout data: Cyrillic everywhere but Form3's solve button.
    for (const rt::ControlLayout& c : page.layout().controls) {
        // A control without a stored font has nothing to compare. The menu button is left to
        // StoredFontsOfThreeMenuButtons.
        if (!c.font || c.name == row.menu)
            continue;
        const int expected = c.name == row.solve ? row.solveFont.charset : 204;
        EXPECT_EQ(c.font->charset, expected) << c.name.toStdString();
    }
}

TEST_P(TaskFrame, TabCyclesThroughTheThreeFocusableControls)
{
    const Row& row = GetParam();
    rt::Page& page = test::pageOf(row.form);
    QWidget* solve = page.control(row.solve);
    QWidget* menuButton = page.control(row.menu);
    QWidget* listing = page.control("Text1");
    // Up to Form6 the menu button comes first in the tab order, from Form7 on the solve button.
    // The listing is third in both.
    const bool menuFirst = row.form <= 6;
    // The first control is repeated at the end so that the last step proves the wrap-around.
    const std::vector<QWidget*> cycle = menuFirst ? std::vector<QWidget*>{menuButton, solve, listing, menuButton}
                                                  : std::vector<QWidget*>{solve, menuButton, listing, solve};
    EXPECT_EQ(page.focusWidget(), cycle[0]);
    for (size_t k = 1; k < cycle.size(); ++k) {
        // The key goes to whatever has the focus now. A plain text box takes Tab as input by
        // default, so the step out of the listing, k = 3, also checks that this box passes the
        // focus on instead.
        QTest::keyClick(page.focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(page.focusWidget(), cycle[k]) << "step " << k;
    }
    EXPECT_EQ(page.control("Label1")->focusPolicy(), Qt::NoFocus);
}

// The form number becomes the test's name, so a form may stand in the table just once: googletest
// rejects duplicate names.
INSTANTIATE_TEST_SUITE_P(AllTaskPages, TaskFrame, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return "Form" + std::to_string(info.param.form); });

// Plain tests can share the fixture's name because the parameterised ones are registered under
// AllTaskPages/TaskFrame. SetUp does not run for them, so they start the program themselves.
TEST(TaskFrame, StoredFontsOfThreeMenuButtons)
{
    test::startProgram();
    const auto fontOf = [](int form) { return pages::taskLayout(form).menuFont; };
    EXPECT_EQ(fontOf(10), (rt::FontSpec{"Arial", 15.75, rt::kBoldWeight}));
    EXPECT_EQ(fontOf(13), (rt::FontSpec{"MS Sans Serif", 8.25, rt::kNormalWeight}));
    EXPECT_EQ(fontOf(18), (rt::FontSpec{"Curlz MT", 8.25, rt::kBoldWeight, rt::kWesternCharset}));
    // The other seventeen task pages must store no font for the menu button.
    for (int form = 2; form <= 21; ++form) {
        if (form != 10 && form != 13 && form != 18)
            EXPECT_FALSE(fontOf(form)) << form;
    }
    const pages::TaskLayout& form2 = pages::taskLayout(2);
    EXPECT_EQ(form2.solveBackColor, rt::kHighlight);
    EXPECT_EQ(form2.solveMaskColor, rt::rgb(0, 255, 0));
}

TEST(TaskFrame, EscClicksTheSolveButtonOnForm2Only)
{
    test::ScriptedServices script;
    test::startProgram();
    test::openTask(2);
    rt::Page& form2 = test::pageOf(2);
    form2.activateWindow();
    // Key handling can depend on which window is active, so the test waits for activation before
    // it sends Esc.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form2));
    // With the focus in the listing, Esc has to reach the solve button from another control.
    form2.control("Text1")->setFocus();
    // A size of 0 leaves no elements to ask for, so one prompt is the whole run.
    script.answer({"0"});
    QTest::keyClick(form2.control("Text1"), Qt::Key_Escape);
    ASSERT_EQ(script.prompts.size(), 1u);
    EXPECT_EQ(script.prompts[0].text, "Введите размер массива");

    test::click(2, pages::menuButtonName(2));
    test::openTask(3);
    rt::Page& form3 = test::pageOf(3);
    form3.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form3));
    QTest::keyClick(form3.focusWidget(), Qt::Key_Escape);
    // Still the one prompt from Form2, so Esc on Form3 started no run.
    EXPECT_EQ(script.prompts.size(), 1u);
    EXPECT_TRUE(form3.isVisible());
}

TEST(TaskFrame, FirstEnterActsOnTheFirstControl)
{
    test::ScriptedServices script;
    test::startProgram();
    test::openTask(4);  // menu button first
    QTest::keyClick(test::pageOf(4).focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(test::pageOf(4).isVisible());
    EXPECT_TRUE(test::pageOf(1).isVisible());
    test::openTask(8);  // solve button first
    QSignalSpy solveClicks(test::pageOf(8).control<QAbstractButton>(pages::solveButtonName(8)),
                           &QAbstractButton::clicked);
    // Return was used on Form4 and the keypad's Enter is used here, so both keys are covered.
    QTest::keyClick(test::pageOf(8).focusWidget(), Qt::Key_Enter);
    EXPECT_EQ(solveClicks.count(), 1);
    EXPECT_TRUE(test::pageOf(8).isVisible());
}

// Offscreen: its pictures are taken at once, before a window system has
// exposed and activated the page again.
TEST(TaskFrame, MenuButtonHidesThePageAndKeepsEverythingOffscreen)
{
    test::ScriptedServices script;
    test::startProgram();
    script.answer({"1", "7"});
    const QStringList printed = test::solve(2);
    rt::Page& form2 = test::pageOf(2);
    auto* listing = form2.control<QPlainTextEdit>("Text1");
    listing->appendPlainText("мои заметки");
    const QString edited = listing->toPlainText();
    // The focus is placed before the picture is taken, because a focused box can be drawn
    // differently. The same focus is expected on return, or the two pictures could not match.
    listing->setFocus();
    QCoreApplication::processEvents();
    const QImage shown = form2.grab().toImage();

    test::click(2, pages::menuButtonName(2));
    EXPECT_FALSE(form2.isVisible());
    EXPECT_TRUE(test::pageOf(1).isVisible());
    test::openTask(2);
    // Compares addresses: the page must be the same object, not a new one filled with the same
    // content.
    EXPECT_EQ(&test::pageOf(2), &form2);
    EXPECT_TRUE(form2.isVisible());
    EXPECT_EQ(form2.printedText(), printed);
    EXPECT_EQ(listing->toPlainText(), edited);
    EXPECT_EQ(form2.focusWidget(), listing);
    QCoreApplication::processEvents();
    EXPECT_EQ(form2.grab().toImage(), shown);  // drawn again, output included

    // The listing is the user's: editing it changes nothing the solver does.
    script.answer({"1", "7"});
    // A second run adds to the output already on the page, so the same answers give the first
    // run's lines twice.
    EXPECT_EQ(test::solve(2), printed + printed);
}

TEST(TaskFrame, MenuButtonBeforeAnyRun)
{
    test::startProgram();
    test::openTask(21);
    test::click(21, pages::menuButtonName(21));
    EXPECT_FALSE(test::pageOf(21).isVisible());
    EXPECT_TRUE(test::pageOf(1).isVisible());
    // Reads the transcript of a page that was opened but not run: it must be empty, and leaving
    // the page must not depend on a run.
    EXPECT_TRUE(test::pageOf(21).printedText().isEmpty());
}

TEST(TaskFrame, ResizingMovesNothing)
{
    test::startProgram();
    test::openTask(9);
    rt::Page& page = test::pageOf(9);
    const QRect before = page.control("Text1")->geometry();
    // Shrinks and then enlarges the page, since a layout that stretches or squeezes its controls
    // might show in one direction alone.
    page.resize(400, 200);
    QCoreApplication::processEvents();
    EXPECT_EQ(page.control("Text1")->geometry(), before);
    page.resize(1400, 900);
    QCoreApplication::processEvents();
    EXPECT_EQ(page.control("Text1")->geometry(), before);
}

}  // namespace
