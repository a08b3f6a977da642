#include "services.h"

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
}  // namespace

std::optional<QString> DialogServices::prompt(const QString& text, const QString& title, const QString& defaultText)
{
    QInputDialog dialog;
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
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Zorvat"), message, QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("ОК"));
    box.exec();
}

void DialogServices::endProgram(int status)
{
    QCoreApplication::exit(status);
}

Services& services() { return *current; }

void setServices(Services* s) { current = s ? s : &realDialogs; }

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
