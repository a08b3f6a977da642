// The modal input prompt, the run-time error report and the end of the
// program, behind one seam that tests replace with scripted answers.
#pragma once

#include "value.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

namespace rt {

// The page whose button started the running click: the prompts and error
// reports of that run belong to it. Lives for the length of the click.
class RunningClick {
public:
    explicit RunningClick(QWidget* page);
    ~RunningClick();
    RunningClick(const RunningClick&) = delete;
    RunningClick& operator=(const RunningClick&) = delete;

    // The page of the innermost running click while it is visible; null
    // when no page can own a dialog (start-up, or the page was hidden).
    static QWidget* owner();
    // A dialog of the innermost click opens over its page: when the click
    // is over, the page is active again with the focus where it was.
    static void dialogOpens();

private:
    RunningClick* outer_;
    QPointer<QWidget> page_;
    QPointer<QWidget> focus_;
    bool dialogsOpened_ = false;
};

class Services {
public:
    virtual ~Services() = default;
    // The typed text, or nullopt when the user cancelled.
    virtual std::optional<QString> prompt(const QString& text, const QString& title, const QString& defaultText) = 0;
    virtual void reportError(const QString& message) = 0;
    virtual void endProgram(int status) = 0;
};

// The real dialogs, owned by RunningClick::owner(): modal to the whole
// program, over that page, which gets the focus back once the click is over.
// The default until setServices() installs another.
class DialogServices : public Services {
public:
    std::optional<QString> prompt(const QString& text, const QString& title, const QString& defaultText) override;
    void reportError(const QString& message) override;
    void endProgram(int status) override;
};

Services& services();
// nullptr restores the real dialogs.
void setServices(Services* s);

namespace testing {
// The real dialogs and no running click, as at start-up.
void resetServices();
}  // namespace testing

// The input prompt: the typed text, the empty text when cancelled.
QString InputBox(const QString& prompt, const QString& title, const Variant& defaultText);

// var = InputBox(...) with the conversion the target's kind needs. The
// target is bound before the prompt shows, so an index check on it comes
// first, as in the listings.
void Input(Integer& target, const QString& prompt, const QString& title, const Variant& defaultText);
void Input(float& target, const QString& prompt, const QString& title, const Variant& defaultText);
void Input(Variant& target, const QString& prompt, const QString& title, const Variant& defaultText);

}  // namespace rt
