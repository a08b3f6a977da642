#include "services.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace rt {

namespace {
DialogServices realDialogs;
Services* current = &realDialogs;
QPointer<QWidget> runningPage;

// When a dialog closes, its page is the active window again with the focus
// where it was: some window systems (and offscreen) activate no window by
// themselves, and keys would go nowhere until the next click.
class FocusReturn {
public:
    explicit FocusReturn(QWidget* page) : page_(page), focus_(page ? page->focusWidget() : nullptr) {}
    ~FocusReturn()
    {
        if (!page_ || !page_->isVisible())
            return;
        page_->activateWindow();
        // The window system's answer comes later, if at all; until then Qt
        // would have no active window and a key sent at once would be lost.
        QApplication::setActiveWindow(page_);
        if (focus_ && focus_->window() == page_)
            focus_->setFocus(Qt::ActiveWindowFocusReason);
    }
    FocusReturn(const FocusReturn&) = delete;
    FocusReturn& operator=(const FocusReturn&) = delete;

private:
    QPointer<QWidget> page_;
    QPointer<QWidget> focus_;
};

}  // namespace

RunningClick::RunningClick(QWidget* page) : outer_(runningPage)
{
    runningPage = page;
}

RunningClick::~RunningClick()
{
    runningPage = outer_;
}

QWidget* RunningClick::owner()
{
    return runningPage && runningPage->isVisible() ? runningPage.data() : nullptr;
}

std::optional<QString> DialogServices::prompt(const QString& text, const QString& title, const QString& defaultText)
{
    QWidget* owner = RunningClick::owner();
    const FocusReturn focusReturn(owner);  // after the dialog is gone
    QInputDialog dialog(owner);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(title);
    dialog.setLabelText(text);
    dialog.setTextValue(defaultText);
    dialog.setOkButtonText(QStringLiteral("ОК"));
    dialog.setCancelButtonText(QStringLiteral("Отмена"));
    if (auto* edit = dialog.findChild<QLineEdit*>())
        edit->selectAll();
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

void DialogServices::reportError(const QString& message)
{
    QWidget* owner = RunningClick::owner();
    const FocusReturn focusReturn(owner);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Zorvat"), message, QMessageBox::Ok, owner);
    box.setWindowModality(Qt::ApplicationModal);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    box.exec();
}

void DialogServices::endProgram(int status)
{
    QCoreApplication::exit(status);
}

Services& services() { return *current; }

void setServices(Services* s) { current = s ? s : &realDialogs; }

namespace testing {

void resetServices()
{
    setServices(nullptr);
    runningPage = nullptr;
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
