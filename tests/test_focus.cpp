// The keyboard focus shows on every focusable control of every page: the
// pixels that change when a control takes the focus differ from its
// unfocused look by a contrast of at least 3:1.
#include "support.h"

#include "pages/taskpage.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScreen>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A second copy of the accessibility guidelines' formula, not the ring's own
// (runtime/controls.cpp): a fault in the ring's arithmetic must not be able
// to pass the test that measures the ring.
double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

void settle()
{
    for (int k = 0; k < 3; ++k)
        QCoreApplication::processEvents();
}

struct Change {
    int pixels = 0;
    int weak = 0;  // changed by less than 3:1
    double weakest = 99;
};

Change compare(const QImage& unfocused, const QImage& focused)
{
    Change c;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            const QColor a = unfocused.pixelColor(x, y), b = focused.pixelColor(x, y);
            if (a == b)
                continue;
            ++c.pixels;
            const double ratio = contrast(a, b);
            c.weakest = std::min(c.weakest, ratio);
            c.weak += ratio < 3.0;
        }
    }
    return c;
}

// Renders the control unfocused (the focus elsewhere on its page) and
// focused by Tab, and checks what changed, and that nothing moved.
void expectVisibleFocus(QWidget* control, QWidget* elsewhere)
{
    ASSERT_NE(control, nullptr);
    SCOPED_TRACE(control->window()->objectName().toStdString() + " " + control->objectName().toStdString());
    const QRect place = control->geometry();
    elsewhere->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_FALSE(control->hasFocus());
    const QImage unfocused = control->grab().toImage();
    control->setFocus(Qt::TabFocusReason);
    settle();
    ASSERT_TRUE(control->hasFocus());
    const QImage focused = control->grab().toImage();
    elsewhere->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_EQ(control->grab().toImage(), unfocused) << "the unfocused look comes back";
    EXPECT_EQ(control->geometry(), place);

    ASSERT_EQ(focused.size(), unfocused.size());
    const Change c = compare(unfocused, focused);
    // A ring around the control, not a speck: most of its perimeter changes.
    EXPECT_GE(c.pixels, control->width() + control->height());
    EXPECT_EQ(c.weak, 0) << "weakest change " << c.weakest << ":1 of " << c.pixels << " pixels";
}

// Offscreen: the controls are focused at once, before a window system
// activates the page they are on.
TEST(FocusIndicator, EveryTaskButtonOnTheMenuOffscreen)
{
    test::startProgram();
    rt::Page& form1 = test::pageOf(1);
    settle();
    for (int k = 1; k <= 20; ++k) {
        QWidget* other = form1.control(QStringLiteral("Command%1").arg(k == 1 ? 2 : 1));
        expectVisibleFocus(form1.control(QStringLiteral("Command%1").arg(k)), other);
    }
}

// Offscreen: each page's controls are focused at once, before a window system activates it.
TEST(FocusIndicator, SolveMenuAndListingOnEveryTaskPageOffscreen)
{
    test::startProgram();
    for (int form = pages::kFirstTaskForm; form <= pages::kLastTaskForm; ++form) {
        test::openTask(form);
        rt::Page& page = test::pageOf(form);
        settle();
        QWidget* solve = page.control(pages::solveButtonName(form));
        QWidget* back = page.control(pages::menuButtonName(form));
        QWidget* listing = page.control("Text1");
        expectVisibleFocus(solve, back);
        expectVisibleFocus(back, solve);
        expectVisibleFocus(listing, solve);
        test::click(form, pages::menuButtonName(form));
    }
}

// The control as drawn into an image at `ratio` device pixels per pixel,
// as a high-density screen draws it; at 0, as its own screen draws it.
QImage renderAt(QWidget* control, qreal ratio)
{
    if (ratio == 0)
        return control->grab().toImage();
    QImage image(control->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    control->render(&image);
    return image;
}

TEST(FocusIndicator, TheListingsCaretStandsOutOnTheEdgesOfLetters)
{
    // The caret starts right at the first letter of the listing, over its
    // grey anti-aliased edge, which an inverting caret leaves grey.
    struct Row {
        const char* name;
        bool dark;
        qreal ratio;
    };
    // Ratio 0: as the screen draws it (a fractional scale in the run of
    // this suite at QT_SCALE_FACTOR=1.25).
    const Row rows[] = {{"light scheme, 2x", false, 2.0}, {"dark scheme", true, 0}, {"dark scheme, 1.5x", true, 1.5}};
    const QPalette saved = QApplication::palette();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.dark) {
            QPalette dark = saved;
            dark.setColor(QPalette::Window, QColor(53, 53, 53));
            dark.setColor(QPalette::WindowText, Qt::white);
            dark.setColor(QPalette::Base, QColor(35, 35, 35));
            dark.setColor(QPalette::Text, Qt::white);
            dark.setColor(QPalette::Button, QColor(53, 53, 53));
            dark.setColor(QPalette::ButtonText, Qt::white);
            dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
            dark.setColor(QPalette::HighlightedText, Qt::black);
            QApplication::setPalette(dark);
        }
        test::startProgram();
        for (int form : {2, 3, 7, 13}) {
            test::openTask(form);
            rt::Page& page = test::pageOf(form);
            settle();
            SCOPED_TRACE(form);
            QWidget* listing = page.control("Text1");
            page.control(pages::solveButtonName(form))->setFocus(Qt::TabFocusReason);
            settle();
            const QImage unfocused = renderAt(listing, row.ratio);
            listing->setFocus(Qt::TabFocusReason);
            settle();
            const Change c = compare(unfocused, renderAt(listing, row.ratio));
            EXPECT_EQ(c.weak, 0) << "weakest change " << c.weakest << ":1 of " << c.pixels << " pixels";
            test::click(form, pages::menuButtonName(form));
        }
        QApplication::setPalette(saved);
    }
}

// Offscreen: the Tab key goes at once, before a window system activates the menu.
TEST(FocusIndicator, TheTabKeyShowsWhereTheFocusWentOffscreen)
{
    test::startProgram();
    rt::Page& form1 = test::pageOf(1);
    settle();
    QWidget* next = form1.control("Command19");
    const QImage before = next->grab().toImage();
    QTest::keyClick(form1.focusWidget(), Qt::Key_Tab);
    settle();
    ASSERT_EQ(QApplication::focusWidget(), next);
    const Change c = compare(before, next->grab().toImage());
    EXPECT_GE(c.pixels, next->width() + next->height());
    EXPECT_EQ(c.weak, 0);
}

// Offscreen: the click and the key go at once, before a window system activates the page.
TEST(FocusIndicator, TheFirstKeyShowsTheWholeRingOfAControlFocusedByTheMouseOffscreen)
{
    // Focused by a click, the listing shows no ring until a key is pressed;
    // then the whole ring must reach the screen, not just the strip the key
    // happens to redraw. Compared on what the window shows, not a fresh grab.
    test::startProgram();
    test::openTask(8);
    rt::Page& page = test::pageOf(8);
    settle();
    if (page.devicePixelRatioF() != 1.0)
        GTEST_SKIP() << "window pixels are compared one to one with the control's";
    auto* listing = qobject_cast<QPlainTextEdit*>(page.control("Text1"));
    ASSERT_NE(listing, nullptr);
    QTest::mouseClick(listing->viewport(), Qt::LeftButton, {}, QPoint(listing->viewport()->width() / 2, 4));
    settle();
    ASSERT_TRUE(listing->hasFocus());
    QTest::keyClick(listing, Qt::Key_A);
    settle();
    // The listing runs past the window's right and bottom edges; its left
    // and top edges are on the window, away from the caret.
    const QRect place(listing->mapTo(&page, QPoint(0, 0)), listing->size());
    const QImage shown = page.screen()->grabWindow(page.winId()).toImage().copy(place);
    const QImage drawn = listing->grab().toImage();
    const QRect visible = place.intersected(page.rect()).translated(-place.topLeft());
    ASSERT_EQ(shown.size(), drawn.size());
    int differing = 0;
    for (int y = 0; y < visible.height(); ++y)
        for (int x = 0; x < visible.width(); ++x)
            differing += (x < 3 || y < 3) && shown.pixelColor(x, y) != drawn.pixelColor(x, y);
    EXPECT_EQ(differing, 0);
}

TEST(FocusIndicator, AnUnfocusedButtonLooksAsTheToolkitDrawsIt)
{
    // Only the focus is drawn differently: unfocused, a task button is the
    // style's own push button.
    test::startProgram();
    rt::Page& form1 = test::pageOf(1);
    settle();
    QWidget* button = form1.control("Command7");
    QPushButton plain(QStringLiteral("Задача 7"), &form1);
    plain.setGeometry(button->geometry());
    plain.setFont(button->font());
    plain.setFocusPolicy(Qt::NoFocus);
    plain.show();
    settle();
    EXPECT_EQ(plain.grab().toImage(), button->grab().toImage());
}

}  // namespace
