/*
 * Turns a row of the layout table into the four controls of a task page and wires its two buttons.
 * The layout code and the constructor take the button names from the same two functions, so each
 * handler is attached under the name its button was given. The warm-up list is drawn from the same
 * layout code, so a new font or control kind there reaches it too.
 */
#include "taskpage.h"

#include "menu/form1.h"
#include "menu/slots.h"

#include <algorithm>

namespace pages {

// Must split at the same form as menuButtonName(); with different limits, the forms between them
// would have two buttons of one name.
QString solveButtonName(int form)
{
    return form <= 6 ? QStringLiteral("Command2") : QStringLiteral("Command1");
}

QString menuButtonName(int form)
{
    return form <= 6 ? QStringLiteral("Command1") : QStringLiteral("Command2");
}

rt::PageLayout taskPageLayout(const TaskLayout& row, const QString& statement, const QString& listing)
{
    // Tab places of label, listing, solve and menu button for each pattern.
    struct Places {
        int label, listing, solve, menu;
    };
    // For MenuLabelSolveListing, {1, 3, 2, 0} puts the menu button first and the listing last. A
    // pattern not tested here takes the last set, so a new one needs its own case.
    const Places places = row.tabs == TabPattern::MenuLabelSolveListing   ? Places{1, 3, 2, 0}
                          : row.tabs == TabPattern::LabelSolveMenuListing ? Places{0, 3, 1, 2}
                                                                          : Places{2, 3, 0, 1};
    rt::PageLayout layout;
    layout.name = QStringLiteral("Form%1").arg(row.form);
    layout.caption = QStringLiteral("Zorvat");
    layout.backColor = rt::kHighlight;
    layout.icon = menu::kWindowIcon;
    layout.clientWidth = row.clientWidth;
    layout.clientHeight = row.clientHeight;
    layout.font = row.pageFont;
    // Task numbers run one behind form numbers: Form2 is task 1, Form21 task 20.
    layout.accessibleDescription = QStringLiteral("Задача %1").arg(row.form - 1);
    layout.printedTextName = QStringLiteral("Вывод решения");

    rt::ControlLayout label;
    label.kind = rt::ControlKind::Label;
    label.name = QStringLiteral("Label1");
    label.rect = row.label;
    label.tabIndex = places.label;
    label.caption = statement;
    label.font = row.labelFont;
    label.foreColor = row.labelColour;
    label.transparent = true;
    label.accessibleName = QStringLiteral("Условие задачи");

    rt::ControlLayout box;
    box.kind = rt::ControlKind::TextBox;
    box.name = QStringLiteral("Text1");
    box.rect = row.listing;
    box.tabIndex = places.listing;
    box.caption = listing;
    box.font = row.listingFont;
    box.multiLine = true;
    box.accessibleName = QStringLiteral("Текст решения");

    rt::ControlLayout solve;
    solve.name = solveButtonName(row.form);
    solve.rect = row.solve;
    solve.tabIndex = places.solve;
    solve.caption = QStringLiteral("Решение");
    solve.font = row.solveFont;
    solve.backColor = row.solveBackColor;
    solve.maskColor = row.solveMaskColor;
    solve.cancel = row.solveIsCancel;
    solve.accessibleName = solve.caption;

    rt::ControlLayout back;
    back.name = menuButtonName(row.form);
    back.rect = row.menu;
    back.tabIndex = places.menu;
    back.font = row.menuFont;
    back.graphical = true;
    back.picture = kMenuPicture;
    back.toolTip = QStringLiteral("MENU");
    back.accessibleName = back.toolTip;  // it has a picture, no caption

    layout.controls = {label, box, solve, back};
    return layout;
}

TaskPage::TaskPage(int form, const QString& statement, const QString& listing)
    : Page(taskPageLayout(taskLayout(form), statement, listing)), form_(form)
{
    // The lambda puts off the call to the pure virtual solve(), whose override does not exist yet
    // while this constructor runs.
    onClick(solveButtonName(form), [this] { solve(); });
    onClick(menuButtonName(form), [this] { backToMenu(); });
}

void TaskPage::backToMenu()
{
    // Through the page's own slot, as every reference to a page goes.
    menu::hideThenShow(form_, 1);
}

std::vector<rt::ControlLayout> warmUpControls()
{
    // One control of each kind and font the task frames use, with letters
    // of every kind the statements and listings hold, so their glyphs are
    // drawn once.
    const QString sample = QStringLiteral(
        "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ абвгдеёжзийклмнопрстуфхцчшщъыьэюя\r\n"
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 .,;:!?'\"()-—=<>+*/^");
    std::vector<rt::ControlLayout> controls;
    // Position, colours and caption are not compared, so the first control found stands for all
    // that differ only in those.
    auto same = [](const rt::ControlLayout& a, const rt::ControlLayout& b) {
        return a.kind == b.kind && a.graphical == b.graphical && a.font == b.font;
    };
    for (int form = kFirstTaskForm; form <= kLastTaskForm; ++form) {
        for (rt::ControlLayout c : taskPageLayout(taskLayout(form), sample, sample).controls) {
            if (std::none_of(controls.begin(), controls.end(), [&](const auto& d) { return same(c, d); })) {
                // Label and listing already carry the sample; the solve button's fixed caption is
                // replaced so its font covers the same letters. The graphical button keeps its
                // picture alone.
                if (c.kind == rt::ControlKind::CommandButton && !c.graphical)
                    c.caption = sample;
                controls.push_back(std::move(c));
            }
        }
    }
    return controls;
}

}  // namespace pages
