#include "controls.h"

#include "app.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

bool keyboardInUse = false;

// Notes the program's first key press, whichever window takes it.
class KeyboardWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress && !keyboardInUse) {
            keyboardInUse = true;
            // The ring shows from now on: the whole control draws again,
            // its own children too (the listing's text area carries a ring).
            guarded([] {
                if (QWidget* focus = QApplication::focusWidget()) {
                    focus->update();
                    for (QWidget* part : focus->findChildren<QWidget*>())
                        part->update();
                }
            });
        }
        return QObject::eventFilter(watched, event);
    }
};

void watchKeyboard()
{
    static KeyboardWatch* watch = [] {
        auto* w = new KeyboardWatch;
        w->setParent(qApp);
        qApp->installEventFilter(w);
        return w;
    }();
    (void)watch;
}

void noteFocusReason(Qt::FocusReason reason)
{
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        keyboardInUse = true;
}

// Relative luminance and contrast ratio as accessibility guidelines define them.
double luminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor& a, const QColor& b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The darkest and the lightest of the scheme's colours.
struct Extremes {
    QColor dark, light;
    // Whichever of the two stands out more against `under`: at least
    // 4.5:1 when they are black and white.
    const QColor& against(const QColor& under) const
    {
        return contrast(dark, under) >= contrast(light, under) ? dark : light;
    }
};

Extremes extremesOf(const QPalette& palette)
{
    Extremes e{palette.color(QPalette::WindowText), palette.color(QPalette::WindowText)};
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText,
                                     QPalette::Base, QPalette::Text, QPalette::Highlight, QPalette::HighlightedText}) {
        const QColor c = palette.color(QPalette::Active, role);
        if (luminance(c) < luminance(e.dark))
            e.dark = c;
        if (luminance(c) > luminance(e.light))
            e.light = c;
    }
    return e;
}

// Paints a ring `width` logical pixels wide just inside `outer`. Each
// device pixel takes the darker or the lighter end of the scheme's colours,
// whichever stands out more against that pixel of `beneath` (the control as
// drawn unfocused, at its device pixel ratio), so the ring shows on any
// face or picture.
void paintFocusRing(QPainter& painter, const QRect& outer, const QPalette& palette, const QImage& beneath, int width = 2)
{
    const Extremes extremes = extremesOf(palette);
    const qreal ratio = beneath.devicePixelRatio();
    const auto device = [ratio](int v) { return int(std::lround(v * ratio)); };
    const QRect ring(device(outer.left()), device(outer.top()), device(outer.width()), device(outer.height()));
    const int band = std::max(1, device(width));
    const QRect inner = ring.adjusted(band, band, -band, -band);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setClipping(false);
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
        for (int x = ring.left(); x <= ring.right(); ++x) {
            if (inner.contains(x, y)) {
                x = inner.right();
                continue;
            }
            if (!beneath.valid(x, y))
                continue;
            painter.fillRect(QRectF(x / ratio, y / ratio, 1 / ratio, 1 / ratio),
                             extremes.against(beneath.pixelColor(x, y)));
        }
    }
    painter.restore();
}

// A blank image of a control's area at its device pixel ratio, filled with
// `ground`.
QImage blankLike(const QWidget* area, const QColor& ground)
{
    const qreal ratio = area->devicePixelRatioF();
    QImage image(area->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(ground);
    return image;
}

// What shows through where a control paints nothing.
QColor groundOf(const QWidget* control)
{
    const QWidget* parent = control->parentWidget() ? control->parentWidget() : control;
    return parent->palette().color(parent->backgroundRole());
}

}  // namespace

bool showsKeyboardFocus(const QWidget* control)
{
    return control->hasFocus() && (keyboardInUse || control->window()->testAttribute(Qt::WA_KeyboardFocusChange));
}

namespace testing {

void resetKeyboardUse()
{
    keyboardInUse = false;
}

}  // namespace testing

// --- command button -------------------------------------------------------

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent)
{
    watchKeyboard();
}

void CommandButton::setPicture(const QPixmap& picture)
{
    picture_ = picture;
    update();
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (!event->isAutoRepeat())
            click();
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::focusInEvent(QFocusEvent* event)
{
    noteFocusReason(event->reason());
    QPushButton::focusInEvent(event);
}

void CommandButton::paintFace(QStylePainter& painter, const QStyleOptionButton& option) const
{
    if (picture_.isNull()) {
        painter.drawControl(QStyle::CE_PushButton, option);
        return;
    }
    QStyleOptionButton bevel = option;
    bevel.text.clear();
    bevel.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, bevel);
    painter.save();
    painter.setClipRect(style()->subElementRect(QStyle::SE_PushButtonContents, &bevel, this));
    const QSize size = picture_.deviceIndependentSize().toSize();
    QPoint origin((width() - size.width()) / 2, (height() - size.height()) / 2);
    if (isDown())
        origin += QPoint(1, 1);
    painter.drawPixmap(origin, picture_);
    painter.restore();
}

void CommandButton::paintEvent(QPaintEvent*)
{
    guarded([this] {
        // The style's own focus cue barely shows on the highlight background:
        // the face is drawn as unfocused and the ring marks the focus instead.
        QStyleOptionButton option;
        initStyleOption(&option);
        option.state &= ~QStyle::State_HasFocus;
        QStylePainter painter(this);
        paintFace(painter, option);
        if (!showsKeyboardFocus(this))
            return;
        QImage unfocused = blankLike(this, groundOf(this));
        {
            QStylePainter reference(&unfocused, this);
            paintFace(reference, option);
        }
        paintFocusRing(painter, rect().adjusted(1, 1, -1, -1), palette(), unfocused);
    });
}

// --- text box ---------------------------------------------------------------

TextBox::TextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    watchKeyboard();
    // The toolkit's caret inverts the pixels beneath it, which leaves the
    // grey edge of a letter (anti-aliased, or at a fractional scale) as grey
    // as before; paintCaret() draws it instead.
    setCursorWidth(0);
}

bool TextBox::event(QEvent* event)
{
    // The frame is painted here, the text by the viewport; the ring goes on the frame.
    const bool done = QPlainTextEdit::event(event);
    if (event->type() == QEvent::Paint && showsKeyboardFocus(this)) {
        guarded([this] {
            QImage unfocused = blankLike(this, groundOf(this));
            {
                QPainter reference(&unfocused);
                drawFrame(&reference);
            }
            QPainter painter(this);
            paintFocusRing(painter, rect(), palette(), unfocused, frameWidth());
        });
    }
    return done;
}

void TextBox::paintEvent(QPaintEvent* event)
{
    QPlainTextEdit::paintEvent(event);
    guarded([this] {
        paintCaret();
        if (!showsKeyboardFocus(this))
            return;
        // Inside the frame the text area's edge is blank base colour (its margin).
        const QImage unfocused = blankLike(viewport(), viewport()->palette().color(viewport()->backgroundRole()));
        QPainter painter(viewport());
        paintFocusRing(painter, viewport()->rect(), palette(), unfocused, 1);
    });
}

// The caret where the toolkit puts it, one pixel wide, while it blinks on.
// Each device pixel takes the scheme's darker or lighter end, whichever
// stands out more against the text just drawn beneath it.
void TextBox::paintCaret()
{
    const QAbstractTextDocumentLayout::PaintContext context = getPaintContext();
    const int position = context.cursorPosition;  // -1 while off or unfocused
    const QTextBlock block = document()->findBlock(position);
    if (position < 0 || !block.isValid() || !block.isVisible() || !block.layout())
        return;
    const int inBlock = position - block.position();
    const QTextLine line = block.layout()->lineForTextPosition(inBlock);
    if (!line.isValid())
        return;
    const QPointF origin = blockBoundingGeometry(block).translated(contentOffset()).topLeft();
    const QRectF caret(origin.x() + line.cursorToX(inBlock), origin.y() + line.y(), 1, line.height());

    QPainter painter(viewport());
    // What the painter draws on is, for the raster engine, an image that
    // already holds the text; any other engine gets a caret in the text colour.
    QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* target = engine ? engine->paintDevice() : nullptr;
    const QTransform toDevice = painter.deviceTransform();
    if (!target || target->devType() != QInternal::Image || !toDevice.isInvertible()
        || toDevice.type() > QTransform::TxScale) {
        painter.fillRect(caret, palette().color(QPalette::Text));
        return;
    }
    const QTransform toLogical = toDevice.inverted();
    // Snapped to whole device pixels, as wide as one pixel of the page.
    const QRectF exact = toDevice.mapRect(caret);
    const QRect pixels = QRect(QPoint(qRound(exact.left()), qRound(exact.top())),
                               QPoint(qRound(exact.right()) - 1, qRound(exact.bottom()) - 1))
                         & toDevice.mapRect(QRectF(viewport()->rect())).toAlignedRect();

    // Even zero pixels wide, the toolkit's caret inverts a column at a
    // fractional scale: the text around the caret is drawn once more first.
    const QRectF column = toLogical.mapRect(QRectF(pixels.adjusted(-1, 0, 1, 0)));
    QList<QTextLayout::FormatRange> selections;
    for (const QAbstractTextDocumentLayout::Selection& range : context.selections) {
        const int from = std::max(0, range.cursor.selectionStart() - block.position());
        const int to = std::min(block.length(), range.cursor.selectionEnd() - block.position());
        if (to > from)
            selections.append(QTextLayout::FormatRange{from, to - from, range.format});
    }
    painter.save();
    painter.setClipRect(column, Qt::IntersectClip);
    painter.fillRect(column, viewport()->palette().brush(viewport()->backgroundRole()));
    painter.setPen(context.palette.text().color());
    block.layout()->draw(&painter, origin, selections, column);
    painter.restore();

    const auto& drawn = *static_cast<const QImage*>(target);
    const Extremes extremes = extremesOf(palette());
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if (drawn.valid(x, y))
                painter.fillRect(toLogical.mapRect(QRectF(x, y, 1, 1)), extremes.against(drawn.pixelColor(x, y)));
        }
    }
}

void TextBox::scrollContentsBy(int dx, int dy)
{
    QPlainTextEdit::scrollContentsBy(dx, dy);
    if (showsKeyboardFocus(this))
        viewport()->update();  // the scroll moved the ring's edge with the text
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    noteFocusReason(event->reason());
    QPlainTextEdit::focusInEvent(event);
    update();
    viewport()->update();
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    update();
    viewport()->update();
}

}  // namespace rt
