#include "page.h"

#include "activation.h"
#include "app.h"
#include "controls.h"
#include "errors.h"
#include "readerview.h"
#include "services.h"

#include <QAccessible>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHideEvent>
#include <QIcon>
#include <QLabel>
#include <QMoveEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace rt {

namespace {

// The running program's copy of a picture, shared by every page that names
// it; a page built with no program running has its own.
QIcon sharedIcon(const QString& path)
{
    Program* program = Program::running();
    return program ? program->icon(path) : QIcon(path);
}

QPixmap sharedPixmap(const QString& path)
{
    Program* program = Program::running();
    return program ? program->pixmap(path) : QPixmap(path);
}

QWidget* makeControl(const ControlLayout& c, QWidget* page)
{
    switch (c.kind) {
    case ControlKind::CommandButton: {
        auto* button = new CommandButton(page);
        if (c.graphical)
            button->setPicture(sharedPixmap(c.picture));
        else
            button->setText(c.caption);
        if (!c.toolTip.isEmpty())
            button->setToolTip(c.toolTip);
        return button;
    }
    case ControlKind::Label: {
        auto* label = new QLabel(c.caption, page);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setFocusPolicy(Qt::NoFocus);
        label->setAutoFillBackground(!c.transparent);
        return label;  // its text colour is the page's to set (applyColours)
    }
    case ControlKind::TextBox: {
        auto* box = new TextBox(page);
        box->setPlainText(c.caption);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setLineWrapMode(c.multiLine ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        box->setTabChangesFocus(true);  // Tab moves on, as on every other control
        return box;
    }
    }
    return nullptr;
}

// The frame the window manager last put round a page. All pages have the
// same kind of frame, so it stands in for a new window's own until that
// is known, which is only once the window manager has framed it.
QMargins knownFrame;

// Qt tells the application of a new palette at once but its windows only
// from the event loop; passing it on at once recolours every page before
// anything is drawn with the old scheme.
class SchemeForwarder : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        guarded([&] {
            if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (qobject_cast<Page*>(w))
                        QCoreApplication::sendEvent(w, event);
            }
        });
        return false;
    }
};


}  // namespace

QWidget* buildControl(const ControlLayout& control, QWidget* parent)
{
    QWidget* w = makeControl(control, parent);
    w->setGeometry(toPixels(control.rect));
    if (control.font)
        w->setFont(toQFont(*control.font));
    return w;
}

namespace testing {

void resetPages()
{
    knownFrame = QMargins();
}

QMargins learntFrame()
{
    return knownFrame;
}

}  // namespace testing

void preparePages()
{
    static const bool once = [] {
        installFontSubstitutes();
        qApp->installEventFilter(new SchemeForwarder(qApp));
        installScreenReaderViews();
        return true;
    }();
    (void)once;
}

Page::Page(PageLayout layout) : layout_(std::move(layout))
{
    preparePages();
    setObjectName(layout_.name);
    setWindowTitle(layout_.caption);
    if (!layout_.icon.isEmpty())
        setWindowIcon(sharedIcon(layout_.icon));
    setAutoFillBackground(true);
    if (layout_.font)
        setFont(toQFont(*layout_.font));
    surface_.setFont(font());
    resize(twipsToPixels(layout_.clientWidth), twipsToPixels(layout_.clientHeight));
    buildControls();
    applyColours();
    if (!layout_.printedTextName.isEmpty())
        printedTextObject_ = new QObject(this);
}

void Page::applyColours()
{
    QPalette own = palette();
    own.setColor(QPalette::Window, toQColor(layout_.backColor));
    setPalette(own);
    for (const ControlLayout& c : layout_.controls) {
        QWidget* w = c.kind == ControlKind::Label && c.foreColor ? control(c.name) : nullptr;
        if (!w)
            continue;
        QPalette palette = w->palette();
        palette.setColor(QPalette::WindowText, toQColor(*c.foreColor));
        w->setPalette(palette);
    }
}

void Page::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    guarded([&] {
        // A scheme change reaches Qt as a new application palette, which every
        // page, hidden or not, takes as a change of its own palette. Setting the
        // same colours again changes nothing, so this ends at once.
        if (event->type() == QEvent::PaletteChange)
            applyColours();
        if (event->type() == QEvent::ActivationChange) {
            bounceLateActivation(this);
            // After the focus event that the activation brings.
            if (isActiveWindow() && !unheard_.isEmpty() && !sayQueued_) {
                sayQueued_ = true;
                QMetaObject::invokeMethod(this, &Page::sayPrinted, Qt::QueuedConnection);
            }
        }
    });
}

void Page::buildControls()
{
    setAccessibleDescription(layout_.accessibleDescription);
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const ControlLayout& c : layout_.controls) {
        QWidget* w = buildControl(c, this);
        w->setObjectName(c.name);
        if (c.kind != ControlKind::Label)
            w->setAccessibleName(c.accessibleName);
        else if (c.accessibleName != c.caption)
            w->setAccessibleDescription(c.accessibleName);  // a label is read as its text; this says what it is
        if (c.kind == ControlKind::Label)
            w->lower();  // a label lies beneath the windowed controls it meets
        if (c.cancel) {
            auto* button = static_cast<QAbstractButton*>(w);
            auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
            esc->setContext(Qt::WindowShortcut);
            connect(esc, &QShortcut::activated, button, &QAbstractButton::click);
        }
        if (w->focusPolicy() != Qt::NoFocus)
            tabOrder.emplace_back(c.tabIndex, w);
    }
    std::sort(tabOrder.begin(), tabOrder.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t k = 1; k < tabOrder.size(); ++k)
        QWidget::setTabOrder(tabOrder[k - 1].second, tabOrder[k].second);
    if (!tabOrder.empty())
        focus_ = tabOrder.front().second;
}

QStringList Page::printedText() const
{
    // The last line is the one still open; it is shown only once it holds text.
    QStringList lines = surface_.transcript();
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void Page::raiseNoControl(const QString& name, bool button) const
{
    rt::raiseNoControl(objectName(), name, button);
}

void Page::onClick(const QString& button, std::function<void()> handler)
{
    // A misspelt name would leave a dead button; the lookup stops the build.
    auto* b = control<QAbstractButton>(button);
    connect(b, &QAbstractButton::clicked, this, [this, handler = std::move(handler)] {
        const RunningClick running(this);  // owns the run's prompts and error reports
        dispatch(handler);  // the click's last catch
    });
}

void Page::printEntry(Comma, bool& open)
{
    surface_.nextZone();
    open = true;
    repaintLastLine();
}

void Page::printEntry(const Variant& item, bool& open)
{
    surface_.printText(printForm(item));
    open = false;
    repaintLastLine();
}

qsizetype Page::printedLength() const
{
    // The open line and its newline count once the line holds text.
    const bool openLineEmpty = surface_.lineCount() > 1 && surface_.transcript().last().isEmpty();
    return surface_.length() - (openLineEmpty ? 1 : 0);
}

void Page::announcePrinted(qsizetype before)
{
    // With no screen reader listening there is no one to build the event for.
    if (!printedTextObject_ || !screenReaderListens())
        return;
    if (printedLength() <= before)
        return;
    // Only the lines the statement reached are joined, not the whole page.
    const QString added = surface_.text(before, printedLength());
    QAccessibleTextInsertEvent event(printedTextObject_, int(before), added);
    QAccessible::updateAccessibility(&event);
    // A screen reader says only what is printed where the keyboard is, so
    // the new lines are said once the page has it, which during a run is
    // when the focus comes back after its last prompt.
    unheard_ += added;
    if (!sayQueued_) {
        sayQueued_ = true;
        QMetaObject::invokeMethod(this, &Page::sayPrinted, Qt::QueuedConnection);
    }
}

void Page::sayPrinted()
{
    sayQueued_ = false;
    if (unheard_.isEmpty() || !isActiveWindow() || QApplication::activeModalWidget())
        return;  // said at the next activation
    announce(this, std::exchange(unheard_, QString()));
}

void Page::repaintLastLine()
{
    update(surface_.lineRect(surface_.lineCount() - 1, width()));
}

void Page::paintEvent(QPaintEvent* event)
{
    // Printed text has no colour of its own: it takes the scheme's window
    // text colour at every paint, as a label without one does. The page sets
    // only its background, so this role is the application palette's, and a
    // new palette repaints the page.
    guarded([&] {
        QPainter painter(this);
        surface_.paint(painter, event->rect(), palette().color(QPalette::WindowText));
    });
}

void Page::closeEvent(QCloseEvent* event)
{
    // Closing the visible page ends the program, whatever pages are hidden.
    event->accept();
    QCoreApplication::quit();
}

void Page::setVisible(bool visible)
{
    // The first show is placed before Qt makes the window, when a position
    // is taken as that of the frame's top left corner.
    if (visible && !shownOnce_) {
        guarded([&] {
            placedWith_ = knownFrame;
            centreOnScreen(knownFrame);
        });
    }
    // A window manager that lets go of a hidden window can leave it where
    // its frame was, and Qt then takes that for the window's own place: shown
    // again there, the frame would go up and left by its own size. So a page
    // the window system moved while hidden asks for the place it had when
    // hidden, its frame around it (a move of the program's own stays).
    if (!visible && isVisible() && shownOnce_) {
        hiddenAt_ = geometry();
    } else if (visible && !isVisible()) {
        if (hiddenAt_ && letGoAt_ && geometry() == *letGoAt_)
            setGeometry(*hiddenAt_);
        hiddenAt_.reset();
        letGoAt_.reset();
    }
    QWidget::setVisible(visible);
}

// Centres the whole window, `frame` included, on the available area of its
// screen; a window larger than the area keeps its top left corner (title
// bar and window menu) on the screen.
void Page::centreOnScreen(const QMargins& frame)
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize outer = size().grownBy(frame);
    const QPoint corner(area.left() + std::max(0, (area.width() - outer.width()) / 2),
                        area.top() + std::max(0, (area.height() - outer.height()) / 2));
    if (testAttribute(Qt::WA_WState_Created))
        setGeometry(QRect(corner + QPoint(frame.left(), frame.top()), size()));
    else
        move(corner);
}

void Page::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    guarded([&] {
        if (hiddenAt_ && isHidden() && event->spontaneous())
            letGoAt_ = geometry();
        const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        if (frame.isNull())
            return;  // not framed (yet), or no window manager
        knownFrame = frame;
        // A first show placed with another frame than the one it got is placed
        // again, once, as the window manager frames it.
        const std::optional<QMargins> guessed = std::exchange(placedWith_, std::nullopt);
        if (guessed && *guessed != frame)
            centreOnScreen(frame);
    });
}

void Page::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;  // a window restored from the task bar, not a show of the page
    guarded([&] {
        // Every show gives the focus to the first control, then to the control
        // that had it when the page was hidden.
        shownOnce_ = true;
        if (focus_)
            focus_->setFocus(Qt::OtherFocusReason);
        pageSwitched(this);
    });
}

void Page::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    guarded([&] {
        // An activation that reaches the window after it is hidden makes Qt move
        // the focus on to the next control, so the page keeps its own note.
        if (!event->spontaneous() && focusWidget())
            focus_ = focusWidget();
        placedWith_.reset();
        if (!event->spontaneous()) {
            unheard_.clear();  // what a page printed is not said on another one
            pageSwitched(this);
        }
    });
}

}  // namespace rt
