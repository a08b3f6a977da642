// The rule: the program gives the keyboard to the window on the screen
// after a switch of its own, and asks the window system for it again only
// where the switch left the keyboard with no window at all: X's input focus
// on none, the root, or a window of ours that is hidden. Never while
// another program's window holds it, however soon after the switch the
// user went there; never on another desktop than the one the switch was
// made on; never to a page the user minimized. At most three requests per
// switch, whatever the window system makes of them.
#include "activation.h"

#include "app.h"
#include "page.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#if defined(ZORVAT_X11) && __has_include(<QtGui/qguiapplication_platform.h>)
#include <QtGui/qguiapplication_platform.h>
#if QT_CONFIG(xcb)
#include "xquery.h"
#define ZORVAT_ASKS_X 1
#endif
#endif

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

// Where the keyboard is, as far as the window system tells.
enum class Holder {
    Nobody,  // no window, or one of ours that is hidden
    Us,      // a window of ours on the screen
    Other,   // another program's window
};

#ifdef ZORVAT_ASKS_X

// X's own answers. Every window's id carries the base of the client that
// made it, so a window is ours, the window manager's, or another program's.
class XDesk {
public:
    static std::optional<XDesk> here()
    {
        auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        xcb_connection_t* c = x11 ? x11->connection() : nullptr;
        if (!c)
            return std::nullopt;
        return XDesk(c);
    }

    Holder holder() const
    {
        const xcb_window_t focus = x::inputFocus(c_);
        if (focus == XCB_NONE || focus == XCB_INPUT_FOCUS_POINTER_ROOT || isRoot(focus))
            return Holder::Nobody;
        if (client(focus) == ourClient_)
            return shownOfOurs(focus) ? Holder::Us : Holder::Nobody;
        // Window managers park the focus on a window of their own when no
        // window has it; then the active window they name tells.
        const std::optional<uint32_t> manager = cardinal(root_, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
        if (manager && *manager && client(*manager) == client(focus)) {
            const std::optional<uint32_t> active = cardinal(root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
            return active && *active && client(*active) != ourClient_ ? Holder::Other : Holder::Nobody;
        }
        return Holder::Other;
    }

    std::optional<uint32_t> currentDesktop() const
    {
        return cardinal(root_, atom("_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL);
    }

    // The page is not on the desktop the user now sees (or is not there to
    // be asked for at all: minimized).
    bool awayFrom(const QWidget* page, std::optional<uint32_t> switchedOn) const
    {
        const xcb_window_t window = xcb_window_t(page->winId());
        const std::optional<uint32_t> state = cardinal(window, atom("WM_STATE"), atom("WM_STATE"));
        if (state && *state == 3)  // IconicState
            return true;
        const std::optional<uint32_t> now = currentDesktop();
        if (!now)
            return false;
        if (switchedOn && *switchedOn != *now)
            return true;
        const std::optional<uint32_t> own = cardinal(window, atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL);
        return own && *own != 0xFFFFFFFFu && *own != *now;
    }

private:
    explicit XDesk(xcb_connection_t* c) : c_(c)
    {
        const xcb_setup_t* setup = xcb_get_setup(c);
        mask_ = setup->resource_id_mask;
        ourClient_ = client(setup->resource_id_base);
        for (auto it = xcb_setup_roots_iterator(setup); it.rem; xcb_screen_next(&it)) {
            if (!root_)
                root_ = it.data->root;
            roots_.push_back(it.data->root);
        }
    }

    uint32_t client(uint32_t id) const { return id & ~mask_; }
    bool isRoot(xcb_window_t w) const { return std::find(roots_.begin(), roots_.end(), w) != roots_.end(); }

    static bool shownOfOurs(xcb_window_t w)
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->windowHandle() && xcb_window_t(top->winId()) == w)
                return true;
        return false;
    }

    xcb_atom_t atom(const char* name) const
    {
        // Names are the same for the whole connection: asked once each.
        static xcb_connection_t* of = nullptr;
        static std::vector<std::pair<const char*, xcb_atom_t>> known;
        if (of != c_) {
            of = c_;
            known.clear();
        }
        for (const auto& [n, a] : known)
            if (std::strcmp(n, name) == 0)
                return a;
        const xcb_atom_t a = x::atom(c_, name);
        known.emplace_back(name, a);
        return a;
    }

    std::optional<uint32_t> cardinal(xcb_window_t w, xcb_atom_t property, xcb_atom_t type) const
    {
        return x::cardinal(c_, w, property, type);
    }

    xcb_connection_t* c_;
    uint32_t mask_ = 0;
    uint32_t ourClient_ = 0;
    xcb_window_t root_ = 0;
    std::vector<xcb_window_t> roots_;
};

#else

// Without X there is nothing to ask: the platform's own focus is all there is.
struct XDesk {
    static std::optional<XDesk> here() { return std::nullopt; }
    Holder holder() const { return Holder::Nobody; }
    std::optional<uint32_t> currentDesktop() const { return std::nullopt; }
    bool awayFrom(const QWidget*, std::optional<uint32_t>) const { return false; }
};

#endif

bool heldByAnotherProgram()
{
    const std::optional<XDesk> x = XDesk::here();
    return x && x->holder() == Holder::Other;
}

// Gives the keyboard to the window on the screen once the window system
// has settled after a switch of ours. Clicks faster than it answers can
// leave its focus on a page hidden again since, which X then gives to no
// window at all, or leave the shown page unmapped though it is visible to
// us (the window manager took a map and a hide in the wrong order). So
// after each switch, and after a focus lost through a hide of ours, the
// activation is owed to the shown page (or open dialog): a few settled
// checks ask for it again, mapping the page anew where it needs it, as
// long as the keyboard is with no window. Focus that leaves a window still
// on the screen some time after our last switch went where the user chose;
// then nothing is owed. The request carries the time of our last input, so
// a window manager that saw the user act elsewhere since may still refuse it.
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
        attempts_ = 0;
        if (const std::optional<XDesk> x = XDesk::here())
            switchedOn_ = x->currentDesktop();
        owe();
    }

    bool owed() const { return owed_; }

private:
    // The requests left are this switch's: a loss the keeper's own remap
    // causes does not start the count again.
    void owe()
    {
        owed_ = true;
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
        // after a switch that the window system is still answering it (the
        // focus that reaches a page shown again can be its hidden showing's),
        // and then only if no other program's window has it (see settle).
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
        if (!owed_ || !shown)
            return;
        const std::optional<XDesk> x = XDesk::here();
        if (shown->isMinimized() || (x && (x->holder() == Holder::Other || x->awayFrom(shown, switchedOn_)))) {
            owed_ = false;  // the user's choice
            return;
        }
        if (QGuiApplication::focusWindow() == shown->windowHandle()) {
            // The window system's focus is right; Qt's own note of the active
            // widget window can still name none after a late activation of
            // a hidden page was handed back.
            if (QApplication::activeWindow() != shown)
                QApplication::setActiveWindow(shown);
            owed_ = false;
            return;
        }
        if (attempts_ == kAttempts) {
            owed_ = false;  // the window system will not have it
            return;
        }
        ++attempts_;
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
    std::optional<uint32_t> switchedOn_;  // the desktop of the last switch
    bool leftByHide_ = false;  // the focused window was hidden since it got the focus
    bool owed_ = false;        // the shown window is to have the focus
    bool remapping_ = false;
    int attempts_ = 0;  // requests made since the last switch
};

QPointer<ActivationKeeper> activationKeeper;

}  // namespace

// Once a click's dialogs are closed, its page is the active window again
// with the focus where it was: some window systems (and offscreen) activate
// no window by themselves, and keys would go nowhere until the next click.
// Not at each dialog: between a prompt and the error box its answer leads
// to, the focus goes from one dialog to the other, not through the page.
// Not when the user has gone to another program meanwhile.
void giveFocusBack(QWidget* page, QWidget* focus)
{
    if (!page || !page->isVisible() || heldByAnotherProgram())
        return;
    page->activateWindow();
    // The window system's answer comes later, if at all; until then Qt
    // would have no active window and a key sent at once would be lost.
    QApplication::setActiveWindow(page);
    if (focus && focus->window() == page)
        focus->setFocus(Qt::ActiveWindowFocusReason);
}

void startActivationKeeper()
{
    endActivationKeeper();
    activationKeeper = new ActivationKeeper(qApp);
}

void endActivationKeeper()
{
    delete activationKeeper.data();
}

void pageSwitched(const QWidget* page)
{
    if (activationKeeper)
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

namespace testing {

bool activationOwed()
{
    return activationKeeper && activationKeeper->owed();
}

void resetActivation()
{
    endActivationKeeper();
}

}  // namespace testing

}  // namespace rt
