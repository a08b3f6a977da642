#include "services.h"

#include "activation.h"
#include "errors.h"
#include "promptentry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

namespace rt {

namespace {
DialogServices realDialogs;
Services* current = &realDialogs;
RunningClick* innermost = nullptr;

// An input dialog that an answer ends without hiding it: it goes with the
// prompt call, once the caller has the answer. Hidden at once, its page
// would be the window the window manager hands the keyboard to, and the
// page would take it before a dialog that follows (the error box an answer
// leads to, or the next prompt) had opened to block it.
class Prompt : public QInputDialog {
public:
    using QInputDialog::QInputDialog;

    int ask()
    {
        show();
        if (!answered_)
            loop_.exec(QEventLoop::DialogExec);
        return result();
    }
    void done(int result) override
    {
        setResult(result);
        answered_ = true;
        loop_.exit();
    }

private:
    QEventLoop loop_;
    bool answered_ = false;
};

// A screen reader names the entry by what it asks and the prompt by the
// task that asks, whatever the prompt shows: the listings pass empty texts.
void nameForScreenReader(QInputDialog& dialog, const QString& text, const QWidget* owner)
{
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->setAccessibleName(text.isEmpty() ? kUnnamedEntryName : text);
    if (owner) {
        const QString task = owner->accessibleDescription();
        dialog.setAccessibleName(task.isEmpty() ? owner->windowTitle() : task);
    }
}

}  // namespace

RunningClick::RunningClick(QWidget* page) : outer_(innermost), page_(page)
{
    innermost = this;
}

RunningClick::~RunningClick()
{
    innermost = outer_;
    if (dialogsOpened_)
        giveFocusBack(page_, focus_);
}

QWidget* RunningClick::owner()
{
    return innermost && innermost->page_ && innermost->page_->isVisible() ? innermost->page_.data() : nullptr;
}

void RunningClick::dialogOpens()
{
    QWidget* page = owner();
    if (!page || innermost->dialogsOpened_)
        return;
    innermost->dialogsOpened_ = true;
    innermost->focus_ = page->focusWidget();
}

std::optional<QString> DialogServices::prompt(const QString& text, const QString& title, const QString& defaultText)
{
    QWidget* owner = RunningClick::owner();
    RunningClick::dialogOpens();
    Prompt dialog(owner);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(title);
    dialog.setLabelText(text);
    limitEntryLength(dialog);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("ОК"));
    dialog.setCancelButtonText(QStringLiteral("Отмена"));
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->selectAll();
    nameForScreenReader(dialog, text, owner);
    if (dialog.ask() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void DialogServices::reportError(const QString& message)
{
    QWidget* owner = RunningClick::owner();
    RunningClick::dialogOpens();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Zorvat"), message, QMessageBox::Ok, owner);
    box.setTextFormat(Qt::PlainText);  // a quoted "<b>" is typed text, not markup
    box.setWindowModality(Qt::ApplicationModal);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    box.exec();
}

void DialogServices::endProgram(int status)
{
    // Before the event loop runs there is none to end: a program that a
    // failure ended then runs none. An exit asked for there would end the
    // next loop at once instead, the box that reports a fault among them.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(status);
}

Services& services() { return *current; }

void setServices(Services* s) { current = s ? s : &realDialogs; }

namespace testing {

void resetServices()
{
    setServices(nullptr);
    innermost = nullptr;
}

}  // namespace testing

QString InputBox(const QString& prompt, const QString& title, const Variant& defaultText)
{
    return services().prompt(prompt, title, plainText(defaultText)).value_or(QString());
}

void Input(Integer& target, const QString& prompt, const QString& title, const Variant& defaultText)
{
    target = CInt(InputBox(prompt, title, defaultText));
}

void Input(float& target, const QString& prompt, const QString& title, const Variant& defaultText)
{
    target = CSng(InputBox(prompt, title, defaultText));
}

void Input(Variant& target, const QString& prompt, const QString& title, const Variant& defaultText)
{
    target = InputBox(prompt, title, defaultText);
}

}  // namespace rt
