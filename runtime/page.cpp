#include "page.h"

#include "app.h"
#include "controls.h"
#include "errors.h"
#include "services.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QHideEvent>
#include <QIcon>
#include <QLabel>
#include <QMoveEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QShowEvent>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace rt {

// --- page surface -------------------------------------------------------

void PageSurface::setFont(const QFont& font)
{
    font_ = font;
    metrics_ = QFontMetrics(font_);
    lineHeight_ = metrics_.lineSpacing();
    ascent_ = metrics_.ascent();
    zoneWidth_ = kZoneColumns * metrics_.averageCharWidth();
}

void PageSurface::printText(const QString& text)
{
    if (text.isEmpty())
        return;
    lines_.last().append(Run{x_, text, int(transcript_.last().size())});
    transcript_.last() += text;
    length_ += text.size();
    x_ += metrics_.horizontalAdvance(text);
}

void PageSurface::nextZone()
{
    x_ = (x_ / zoneWidth_ + 1) * zoneWidth_;
    transcript_.last() += u'\t';
    ++length_;
}

void PageSurface::endLine()
{
    lines_.append(QVector<Run>{});
    transcript_.append(QString());
    ++length_;
    x_ = 0;
}

QRect PageSurface::lineRect(int line, int width) const
{
    return QRect(0, line * lineHeight_, width, lineHeight_);
}

void PageSurface::paint(QPainter& painter, const QRect& exposed, const QColor& ink) const
{
    painter.setFont(font_);
    painter.setPen(ink);
    // Only the lines that meet the exposed area are drawn.
    const int first = std::max(0, exposed.top() / lineHeight_);
    const int last = std::min(int(lines_.size()) - 1, exposed.bottom() / lineHeight_);
    for (int line = first; line <= last; ++line) {
        const int baseline = line * lineHeight_ + ascent_;
        for (const Run& run : lines_[line])
            painter.drawText(run.x, baseline, run.text);
    }
}

// --- page ---------------------------------------------------------------

namespace {

// One copy of each picture serves every page that names it.
QHash<QString, QIcon> icons;
QHash<QString, QPixmap> pixmaps;

const QIcon& sharedIcon(const QString& path)
{
    auto it = icons.find(path);
    if (it == icons.end())
        it = icons.insert(path, QIcon(path));
    return *it;
}

const QPixmap& sharedPixmap(const QString& path)
{
    auto it = pixmaps.find(path);
    if (it == pixmaps.end())
        it = pixmaps.insert(path, QPixmap(path));
    return *it;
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
        label->setAccessibleDescription(c.caption);  // the text itself, under a short name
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
        if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (qobject_cast<Page*>(w))
                    QCoreApplication::sendEvent(w, event);
        }
        return false;
    }
};

QAccessibleInterface* screenReaderView(const QString& className, QObject* object);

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
        connect(&check_, &QTimer::timeout, this, &ActivationKeeper::settle);
        connect(qApp, &QGuiApplication::focusWindowChanged, this, &ActivationKeeper::focusMoved);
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
    icons.clear();
    pixmaps.clear();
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
        QAccessible::installFactory(screenReaderView);
        activationKeeper = new ActivationKeeper(qApp);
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
    // A scheme change reaches Qt as a new application palette, which every
    // page, hidden or not, takes as a change of its own palette. Setting the
    // same colours again changes nothing, so this ends at once.
    if (event->type() == QEvent::PaletteChange)
        applyColours();
    // An activation asked for before the hide can arrive after the shown
    // page's own; the keys stay with the window on the screen, and the
    // hidden page keeps its focus.
    if (event->type() == QEvent::ActivationChange && !isVisible() && isActiveWindow()) {
        if (QWidget* shown = shownWindow()) {
            QApplication::setActiveWindow(shown);
            shown->activateWindow();
        }
    }
}

void Page::buildControls()
{
    setAccessibleDescription(layout_.accessibleDescription);
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const ControlLayout& c : layout_.controls) {
        QWidget* w = buildControl(c, this);
        w->setObjectName(c.name);
        w->setAccessibleName(c.accessibleName);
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
    throw RuntimeError(ErrorKind::PageBuild, QStringLiteral("Не удалось создать окно %1: в нём нет %2 %3.")
                                                 .arg(objectName(), button ? QStringLiteral("кнопки")
                                                                           : QStringLiteral("элемента"),
                                                      name));
}

void Page::onClick(const QString& button, std::function<void()> handler)
{
    // A misspelt name would leave a dead button; the lookup stops the build.
    auto* b = control<QAbstractButton>(button);
    connect(b, &QAbstractButton::clicked, this, [this, handler = std::move(handler)] {
        const RunningClick running(this);  // owns the run's prompts and error reports
        dispatch(handler);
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
    if (!printedTextObject_ || !QAccessible::isActive())
        return;
    const qsizetype added = printedLength() - before;
    if (added <= 0)
        return;
    // Only the lines the statement reached are joined, not the whole page.
    const QStringList& lines = surface_.transcript();
    qsizetype line = lines.size() - 1;
    if (line > 0 && lines[line].isEmpty())
        --line;
    QString tail = lines[line];
    while (tail.size() < added && line > 0)
        tail.prepend(lines[--line] + u'\n');
    QAccessibleTextInsertEvent event(printedTextObject_, int(before), tail.right(added));
    QAccessible::updateAccessibility(&event);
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
    QPainter painter(this);
    surface_.paint(painter, event->rect(), palette().color(QPalette::WindowText));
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
        placedWith_ = knownFrame;
        centreOnScreen(knownFrame);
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
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull())
        return;  // not framed (yet), or no window manager
    knownFrame = frame;
    // A first show placed with another frame than the one it got is placed
    // again, once, as the window manager frames it.
    const std::optional<QMargins> guessed = std::exchange(placedWith_, std::nullopt);
    if (guessed && *guessed != frame)
        centreOnScreen(frame);
}

void Page::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (event->spontaneous())
        return;  // a window restored from the task bar, not a show of the page
    // Every show gives the focus to the first control, then to the control
    // that had it when the page was hidden.
    shownOnce_ = true;
    if (focus_)
        focus_->setFocus(Qt::OtherFocusReason);
    activationKeeper->pageSwitched(this);
}

void Page::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // An activation that reaches the window after it is hidden makes Qt move
    // the focus on to the next control, so the page keeps its own note.
    if (!event->spontaneous() && focusWidget())
        focus_ = focusWidget();
    placedWith_.reset();
    if (!event->spontaneous())
        activationKeeper->pageSwitched(this);
}

// --- screen reader ----------------------------------------------------

namespace {

// The printed text as a screen reader reads it: one read-only text over the
// page's client area, in the page's tree but out of its tab order.
class PrintedTextAccessible : public QAccessibleObject, public QAccessibleTextInterface {
public:
    explicit PrintedTextAccessible(QObject* object) : QAccessibleObject(object) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(page()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QWindow* window() const override { return page()->windowHandle(); }
    QAccessible::Role role() const override { return QAccessible::EditableText; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        state.multiLine = true;
        state.selectableText = true;
        state.invisible = !page()->isVisible();
        return state;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return page()->layout().printedTextName;
        return t == QAccessible::Value ? whole() : QString();
    }
    QRect rect() const override { return QRect(page()->mapToGlobal(QPoint(0, 0)), page()->size()); }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    // Nothing is selected; the caret is only the reader's place in the text.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return std::min(caret_, characterCount()); }
    void setCursorPosition(int position) override { caret_ = std::clamp(position, 0, characterCount()); }

    QString text(int start, int end) const override { return whole().mid(start, end - start); }
    int characterCount() const override { return int(page()->printedLength()); }

    QRect characterRect(int offset) const override
    {
        const QStringList lines = page()->printedText();
        for (int line = 0; line < lines.size() && offset >= 0; ++line) {
            if (offset <= lines[line].size())
                return characterRect(line, offset);
            offset -= int(lines[line].size()) + 1;
        }
        return QRect();
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const QStringList lines = page()->printedText();
        const int line = page()->mapFromGlobal(point).y() / page()->surface().lineHeight();
        if (page()->mapFromGlobal(point).y() < 0 || line >= lines.size())
            return -1;
        int start = 0;
        for (int k = 0; k < line; ++k)
            start += int(lines[k].size()) + 1;
        for (int column = 0; column < lines[line].size(); ++column) {
            if (characterRect(line, column).contains(point))
                return start + column;
        }
        return -1;
    }
    void scrollToSubstring(int, int) override {}  // the surface never scrolls
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    Page* page() const { return static_cast<Page*>(object()->parent()); }
    QString whole() const { return page()->printedText().join(u'\n'); }

    // Where a character of a transcript line was drawn, on the screen; a
    // zone move is as wide as one character, after the text before it.
    QRect characterRect(int line, int column) const
    {
        const PageSurface& surface = page()->surface();
        const QFontMetrics metrics(surface.font());
        int x = 0, width = metrics.averageCharWidth();
        for (const PageSurface::Run& run : surface.lines().at(line)) {
            if (run.column > column)
                break;
            const int inRun = column - run.column;
            if (inRun < run.text.size()) {
                x = run.x + metrics.horizontalAdvance(run.text.left(inRun));
                width = metrics.horizontalAdvance(run.text.at(inRun));
                break;
            }
            x = run.x + metrics.horizontalAdvance(run.text);
        }
        return QRect(page()->mapToGlobal(QPoint(x, line * surface.lineHeight())),
                     QSize(width, surface.lineHeight()));
    }

    int caret_ = 0;
};

// A page is a window to a screen reader, as a main window is, with its
// printed text after its controls.
class PageAccessible : public QAccessibleWidget {
public:
    explicit PageAccessible(Page* page) : QAccessibleWidget(page, QAccessible::Window) {}

    int childCount() const override { return QAccessibleWidget::childCount() + (printed() ? 1 : 0); }
    QAccessibleInterface* child(int index) const override
    {
        if (index == QAccessibleWidget::childCount())
            return printed();
        return QAccessibleWidget::child(index);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child && child == printed())
            return QAccessibleWidget::childCount();
        return QAccessibleWidget::indexOfChild(child);
    }

private:
    QAccessibleInterface* printed() const
    {
        QObject* text = static_cast<const Page*>(widget())->printedTextObject();
        return text ? QAccessible::queryAccessibleInterface(text) : nullptr;
    }
};

QAccessibleInterface* screenReaderView(const QString&, QObject* object)
{
    if (auto* page = qobject_cast<Page*>(object))
        return new PageAccessible(page);
    auto* owner = object ? qobject_cast<Page*>(object->parent()) : nullptr;
    if (owner && owner->printedTextObject() == object)
        return new PrintedTextAccessible(object);
    return nullptr;
}

}  // namespace

}  // namespace rt
