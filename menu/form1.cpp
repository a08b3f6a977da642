/*
 * Builds the menu page and connects its twenty buttons to the page switch. The layout is plain
 * data that the page constructor hands to rt::Page; click handlers are then attached by control
 * name, so the names in both places must agree. Button k opens page k + 1, because page 1 is the
 * menu itself.
 */
#include "form1.h"

#include "slots.h"

namespace menu {

namespace {

constexpr int kTasks = 20;

rt::ControlLayout taskButton(int k)
{
    const int column = (k - 1) % 4, row = (k - 1) / 4;
    rt::ControlLayout c;
    c.kind = rt::ControlKind::CommandButton;
    c.name = QStringLiteral("Command%1").arg(k);
    // Positions are in twips, four buttons to a row: button 6 is in column 1, row 1, at 5640,
    // 2040.
    c.rect = {rt::Twips(3000 + 2640 * column), rt::Twips(960 + 1080 * row), 1815, 975};
    // Gives each button its own index from 0 to 19: Command20 gets 0, Command5 gets 15, and
    // Command1 to Command4 get 16 to 19. The title follows with 20.
    c.tabIndex = k >= 5 ? 20 - k : 15 + k;
    c.caption = QStringLiteral("Задача %1").arg(k);
    c.accessibleName = c.caption;
    c.font = rt::FontSpec{"Arial", 15.75, rt::kBoldWeight};
    c.backColor = rt::kHighlight;
    return c;
}

class Form1 final : public rt::Page {
public:
    Form1() : Page(form1Layout())
    {
        // Task 1 shows its page before hiding the menu; the others hide first.
        onClick(QStringLiteral("Command1"), [] { showThenHide(2, 1); });
        // k is captured by value, since the loop is long over when a button is clicked.
        for (int k = 2; k <= kTasks; ++k)
            onClick(QStringLiteral("Command%1").arg(k), [k] { hideThenShow(1, k + 1); });
    }
};

}  // namespace

rt::PageLayout form1Layout()
{
    rt::PageLayout layout;
    layout.name = QStringLiteral("Form1");
    layout.caption = QStringLiteral("Zorvat");
    layout.backColor = rt::kHighlight;
    layout.icon = kWindowIcon;
    layout.clientWidth = 15240;
    layout.clientHeight = 6435;
    layout.accessibleDescription = QStringLiteral("Меню");
    // Stored order: Command4, Command3, Command2, Command1, Command5..20, Label1.
    for (int k : {4, 3, 2, 1})
        layout.controls.push_back(taskButton(k));
    for (int k = 5; k <= kTasks; ++k)
        layout.controls.push_back(taskButton(k));
    rt::ControlLayout title;
    title.kind = rt::ControlKind::Label;
    title.name = QStringLiteral("Label1");
    title.rect = {3120, 360, 9735, 615};
    title.tabIndex = 20;
    title.caption = QStringLiteral("Сборник задач Zorvat по информатике. С решениями.");
    title.accessibleName = title.caption;
    title.font = rt::FontSpec{"Arial", 18, rt::kBoldWeight};
    title.foreColor = rt::kHighlightText;
    title.transparent = true;
    layout.controls.push_back(title);
    return layout;
}

rt::Page* createForm1()
{
    return new Form1;
}

}  // namespace menu
