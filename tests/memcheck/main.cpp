// The real program from start to exit, for a leak check under valgrind:
// once the event loop runs, a scripted user opens every task page and goes
// back to the menu, runs one solver with typed answers and closes the
// visible page, which ends the program.
#include "menu/slots.h"
#include "pages/forms.h"
#include "pages/taskpage.h"
#include "runtime/app.h"
#include "runtime/services.h"

#include <QAbstractButton>
#include <QCoreApplication>

#include <cstdio>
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
    void endProgram(int status) override { QCoreApplication::exit(status); }
    int errors = 0;
};

Typed typed;
bool printed = false;

void click(int form, const QString& button)
{
    menu::slot(form).page()->control<QAbstractButton>(button)->click();
    QCoreApplication::processEvents();
}

void user()
{
    for (int form = 2; form <= menu::kPageCount; ++form) {
        click(1, QStringLiteral("Command%1").arg(form - 1));
        click(form, pages::menuButtonName(form));
    }
    click(1, "Command2");
    click(3, pages::solveButtonName(3));
    printed = menu::slot(3).page()->printedText().size() == 5;
    menu::slot(3).page()->close();
}

// Runs as the toolkit starts, before the program does: the user acts once
// the event loop runs.
void scheduleUser()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), &user, Qt::QueuedConnection);
}
Q_COREAPP_STARTUP_FUNCTION(scheduleUser)

}  // namespace

int main(int argc, char** argv)
{
    rt::setServices(&typed);
    const int status = rt::run(argc, argv, pages::project());
    rt::setServices(nullptr);
    if (status != 0 || !printed || typed.errors != 0) {
        std::fprintf(stderr, "exit status %d, solver output %s, %d errors\n", status, printed ? "right" : "wrong",
                     typed.errors);
        return 2;
    }
    return 0;
}
