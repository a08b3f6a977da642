// The frame all twenty task pages share: statement label, listing box,
// solve button and menu button, laid out from the page's row of the
// layout table.
#pragma once

#include "runtime/fixedarray.h"
#include "runtime/layout.h"
#include "runtime/loops.h"
#include "runtime/page.h"
#include "runtime/services.h"
#include "runtime/value.h"

#include <optional>

namespace pages {

// Which control comes first in the tab order (the label never takes focus).
enum class TabPattern {
    MenuLabelSolveListing,  // Form2 to Form6
    LabelSolveMenuListing,  // Form7 to Form12, Form15 to Form21
    SolveMenuLabelListing,  // Form13, Form14
};

struct TaskLayout {
    int form;
    rt::Twips clientWidth, clientHeight;
    std::optional<rt::FontSpec> pageFont;
    rt::TwipsRect label;
    rt::FontSpec labelFont;
    rt::Colour labelColour;
    rt::TwipsRect listing;
    rt::FontSpec listingFont;
    rt::TwipsRect solve;
    rt::FontSpec solveFont;
    rt::TwipsRect menu;
    std::optional<rt::FontSpec> menuFont;
    TabPattern tabs;
    std::optional<rt::Colour> solveBackColor = {};
    std::optional<rt::Colour> solveMaskColor = {};
    bool solveIsCancel = false;
};

constexpr int kFirstTaskForm = 2;
constexpr int kLastTaskForm = 21;

// The row of page FormN (N = 2 to 21).
const TaskLayout& taskLayout(int form);
QString solveButtonName(int form);
QString menuButtonName(int form);
inline const QString kMenuPicture = QStringLiteral(":/zorvat/menu.jpg");

rt::PageLayout taskPageLayout(const TaskLayout& row, const QString& statement, const QString& listing);

class TaskPage : public rt::Page {
public:
    TaskPage(int form, const QString& statement, const QString& listing);

protected:
    // The solve button's click: every task page has its own solver.
    virtual void solve() = 0;

private:
    void backToMenu();
    int form_;
};

// Controls like the task pages' own (kinds, fonts, the menu picture), for
// the start-up's warm-up.
std::vector<rt::ControlLayout> warmUpControls();

// The solvers are written in the listings' own terms.
using rt::Abs;
using rt::And;
using rt::CDbl;
using rt::CInt;
using rt::CLng;
using rt::comma;
using rt::Cos;
using rt::CSng;
using rt::FixedArray;
using rt::Flow;
using rt::For;
using rt::Input;
using rt::InputBox;
using rt::Integer;
using rt::Mod;
using rt::Or;
using rt::Pow;
using rt::semi;
using rt::Sin;
using rt::Sqr;
using rt::Variant;

}  // namespace pages
