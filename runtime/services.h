// The modal input prompt, the run-time error report and the end of the
// program, behind one seam that tests replace with scripted answers.
#pragma once

#include "value.h"

#include <QString>

#include <optional>

namespace rt {

class Services {
public:
    virtual ~Services() = default;
    // The typed text, or nullopt when the user cancelled.
    virtual std::optional<QString> prompt(const QString& text, const QString& title, const QString& defaultText) = 0;
    virtual void reportError(const QString& message) = 0;
    virtual void endProgram(int status) = 0;
};

// The real dialogs; the default until setServices() installs another.
class DialogServices : public Services {
public:
    std::optional<QString> prompt(const QString& text, const QString& title, const QString& defaultText) override;
    void reportError(const QString& message) override;
    void endProgram(int status) override;
};

Services& services();
// nullptr restores the real dialogs.
void setServices(Services* s);

// The input prompt: the typed text, the empty text when cancelled.
QString InputBox(const QString& prompt, const QString& title, const Variant& defaultText);

// var = InputBox(...) with the conversion the target's kind needs. The
// target is bound before the prompt shows, so an index check on it comes
// first, as in the listings.
void Input(Integer& target, const QString& prompt, const QString& title, const Variant& defaultText);
void Input(float& target, const QString& prompt, const QString& title, const Variant& defaultText);
void Input(Variant& target, const QString& prompt, const QString& title, const Variant& defaultText);

}  // namespace rt
