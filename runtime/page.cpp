#include "page.h"

#include "app.h"
#include "controls.h"
#include "errors.h"
#include "services.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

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
    lines_.last().append(Run{x_, text});
    transcript_.last() += text;
    x_ += metrics_.horizontalAdvance(text);
}

void PageSurface::nextZone()
{
    x_ = (x_ / zoneWidth_ + 1) * zoneWidth_;
    transcript_.last() += u'\t';
}

void PageSurface::endLine()
{
    lines_.append(QVector<Run>{});
    transcript_.append(QString());
    x_ = 0;
}

QRect PageSurface::lineRect(int line, int width) const
{
    return QRect(0, line * lineHeight_, width, lineHeight_);
}

void PageSurface::paint(QPainter& painter, const QRect& exposed) const
{
    painter.setFont(font_);
    painter.setPen(Qt::black);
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
const QIcon& sharedIcon(const QString& path)
{
    static QHash<QString, QIcon> icons;
    auto it = icons.find(path);
    if (it == icons.end())
        it = icons.insert(path, QIcon(path));
    return *it;
}

const QPixmap& sharedPixmap(const QString& path)
{
    static QHash<QString, QPixmap> pixmaps;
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
        if (c.foreColor) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, toQColor(*c.foreColor));
            label->setPalette(palette);
        }
        return label;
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

}  // namespace

void preparePages()
{
    static const bool once = [] {
        installFontSubstitutes();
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
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(layout_.backColor));
    setPalette(palette);
    if (layout_.font)
        setFont(toQFont(*layout_.font));
    surface_.setFont(font());
    resize(twipsToPixels(layout_.clientWidth), twipsToPixels(layout_.clientHeight));
    buildControls();
}

void Page::buildControls()
{
    setAccessibleDescription(layout_.accessibleDescription);
    std::vector<std::pair<int, QWidget*>> tabOrder;
    for (const ControlLayout& c : layout_.controls) {
        QWidget* w = makeControl(c, this);
        w->setObjectName(c.name);
        w->setAccessibleName(c.accessibleName);
        w->setGeometry(toPixels(c.rect));
        if (c.font)
            w->setFont(toQFont(*c.font));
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
        firstFocus_ = tabOrder.front().second;
}

QStringList Page::printedText() const
{
    // The last line is the one still open; it is shown only once it holds text.
    QStringList lines = surface_.transcript();
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void Page::onClick(const QString& button, std::function<void()> handler)
{
    auto* b = control<QAbstractButton>(button);
    // A misspelt name would leave a dead button; the page is not built.
    if (!b) {
        throw RuntimeError(ErrorKind::PageSwitch,
                           QStringLiteral("Не удалось создать окно %1: в нём нет кнопки %2.")
                               .arg(objectName(), button));
    }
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

void Page::repaintLastLine()
{
    update(surface_.lineRect(surface_.lineCount() - 1, width()));
}

void Page::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    surface_.paint(painter, event->rect());
}

void Page::closeEvent(QCloseEvent* event)
{
    // Closing the visible page ends the program, whatever pages are hidden.
    event->accept();
    QCoreApplication::quit();
}

void Page::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (shownOnce_)
        return;
    // The first show centres the window and gives the first control the
    // focus; later shows bring the page back as it was left.
    shownOnce_ = true;
    if (const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
    if (firstFocus_)
        firstFocus_->setFocus(Qt::OtherFocusReason);
}

}  // namespace rt
