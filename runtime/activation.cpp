#include "activation.h"

#include "app.h"
#include "page.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

namespace rt {

namespace {

// The window the keyboard belongs to: an open dialog, else the page on the
// screen.
QWidget* shownWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Page*>(w) && w->isVisible())
            return w;
    return nullptr;
}

// Gives the keyboard to the window on the screen once the window system
// has settled after a switch of ours. Clicks faster than it answers can
// leave its focus on a page hidden again since, which X then gives to no
// window at all, or leave the shown page unmapped though it is visible to
// us (the window manager took a map and a hide in the wrong order). So
// after each switch, and after a focus lost through a hide of ours, the
// activation is owed to the shown page (or open dialog): a few settled
// checks ask for it again, mapping the page anew where it needs it. Only
// focus that leaves a window still on the screen, some time after our last
// switch, went to another application (or the window was minimized); then
// nothing is owed. The request carries the time of our last input, so a
// window manager that saw the user act elsewhere since may still refuse it.
class ActivationKeeper : public QObject {
public:
    static constexpr int kSettleMs = 100;
    static constexpr int kRetryMs = 500;
    static constexpr int kAttempts = 3;
    // Qt reports a focus lost to no window 400 ms late; the window system
    // answers a switch well within this.
    static constexpr int kAnswerMs = 1000;

    explicit ActivationKeeper(QObject* parent) : QObject(parent)
    {
        check_.setSingleShot(true);
        connect(&check_, &QTimer::timeout, this, [this] { guarded([this] { settle(); }); });
        connect(qApp, &QGuiApplication::focusWindowChanged, this,
                [this](QWindow* now) { guarded([&] { focusMoved(now); }); });
    }

    // A show or hide of ours; what the window system makes of it comes later.
    void pageSwitched(const QWidget* page)
    {
        if (remapping_)
            return;
        if (focused_ && page->windowHandle() == focused_ && !page->isVisible())
            leftByHide_ = true;
        sinceSwitch_.start();
        owe();
    }

private:
    void owe()
    {
        owed_ = true;
        attempts_ = 0;
        check_.start(kSettleMs);
    }

    void focusMoved(QWindow* now)
    {
        if (now) {
            // A late activation of a page already hidden: X takes it back.
            leftByHide_ = !now->isVisible();
            focused_ = now;
            if (owed_)
                check_.start(kSettleMs);
            return;
        }
        // Gone to none of our windows: ours to mend when the window it left
        // is off the screen (or gone, as a closed dialog is), or so soon
        // after a switch that the window system is still answering it: the
        // focus that reaches a page shown again can be its hidden showing's.
        const bool ours = !focused_ || !focused_->isVisible() || leftByHide_
                          || (sinceSwitch_.isValid() && sinceSwitch_.elapsed() < kAnswerMs);
        focused_ = nullptr;
        if (ours)
            owe();
        else
            owed_ = false;
    }

    void settle()
    {
        QWidget* shown = shownWindow();
        if (!owed_ || !shown || shown->isMinimized())
            return;
        if (QGuiApplication::focusWindow() == shown->windowHandle()) {
            // The window system's focus is right; Qt's own note of the active
            // widget window can still name none after a late activation of
            // a hidden page was handed back.
            if (QApplication::activeWindow() != shown)
                QApplication::setActiveWindow(shown);
            owed_ = false;
            return;
        }
        if (attempts_++ == kAttempts) {
            owed_ = false;  // the window system will not have it
            return;
        }
        // Only a page: hiding a dialog would end it.
        if (qobject_cast<Page*>(shown) && !shown->windowHandle()->isExposed()) {
            remapping_ = true;
            shown->hide();
            shown->show();
            remapping_ = false;
        }
        shown->activateWindow();
        check_.start(kRetryMs);
    }

    QTimer check_;
    QElapsedTimer sinceSwitch_;
    QPointer<QWindow> focused_;
    bool leftByHide_ = false;  // the focused window was hidden since it got the focus
    bool owed_ = false;        // the shown window is to have the focus
    bool remapping_ = false;
    int attempts_ = 0;
};

ActivationKeeper* activationKeeper = nullptr;

}  // namespace

// Once a click's dialogs are closed, its page is the active window again
// with the focus where it was: some window systems (and offscreen) activate
// no window by themselves, and keys would go nowhere until the next click.
// Not at each dialog: between a prompt and the error box its answer leads
// to, the focus goes from one dialog to the other, not through the page.
void giveFocusBack(QWidget* page, QWidget* focus)
{
    if (!page || !page->isVisible())
        return;
    page->activateWindow();
    // The window system's answer comes later, if at all; until then Qt
    // would have no active window and a key sent at once would be lost.
    QApplication::setActiveWindow(page);
    if (focus && focus->window() == page)
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

void installActivationKeeper()
{
    activationKeeper = new ActivationKeeper(qApp);
}

void pageSwitched(const QWidget* page)
{
    activationKeeper->pageSwitched(page);
}

void bounceLateActivation(const QWidget* hidden)
{
    // An activation asked for before the hide can arrive after the shown
    // page's own; the keys stay with the window on the screen, and the
    // hidden page keeps its focus.
    if (hidden->isVisible() || !hidden->isActiveWindow())
        return;
    if (QWidget* shown = shownWindow()) {
        QApplication::setActiveWindow(shown);
        shown->activateWindow();
    }
}

}  // namespace rt
