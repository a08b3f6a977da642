// Start-up and one solver run, for a leak check under valgrind: the menu
// comes up, task 2 is opened and solved with typed answers, the user goes
// back to the menu, and the program ends.
#include "menu/slots.h"
#include "pages/forms.h"
#include "pages/taskpage.h"
#include "runtime/services.h"

#include <QAbstractButton>
#include <QApplication>

#include <deque>

namespace {

class Typed : public rt::Services {
public:
    std::deque<QString> answers{"3", "5", "2", "7"};
    std::optional<QString> prompt(const QString&, const QString&, const QString&) override
    {
        if (answers.empty())
            return std::nullopt;
        QString a = answers.front();
        answers.pop_front();
        return a;
    }
    void reportError(const QString&) override { ++errors; }
    void endProgram(int) override {}
    int errors = 0;
};

void click(int form, const QString& button)
{
    menu::slot(form).page->control<QAbstractButton>(button)->click();
    QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Typed typed;
    rt::setServices(&typed);
    pages::project();
    rt::Page& form1 = menu::page(1);
    rt::statusCheck(rt::showPage(form1), form1, rt::PageOperation::Show);
    QCoreApplication::processEvents();
    click(1, "Command2");
    click(3, pages::solveButtonName(3));
    click(3, pages::menuButtonName(3));
    const bool printed = menu::slot(3).page->printedText().size() == 5;
    // Pages live until the program ends; release them so only real leaks remain.
    menu::testing::releaseAll();
    rt::setServices(nullptr);
    return printed && typed.errors == 0 ? 0 : 2;
}
