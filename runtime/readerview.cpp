#include "readerview.h"

#include "page.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLabel>
#include <QTextLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace rt {

namespace {

// A text a screen reader reads and cannot change: nothing is selected, it
// never scrolls, it has no attributes, and the caret is only the reader's
// place in it.
class ReadOnlyText : public QAccessibleTextInterface {
public:
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return std::min(caret_, characterCount()); }
    void setCursorPosition(int position) override { caret_ = std::clamp(position, 0, characterCount()); }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override
    {
        *start = 0;
        *end = characterCount();
        return QString();
    }

private:
    int caret_ = 0;
};

// A view of an object that its parent widget owns, with no children of its
// own, in that widget's window.
class LeafView : public QAccessibleObject {
public:
    using QAccessibleObject::QAccessibleObject;

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(owner()); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QWindow* window() const override { return owner()->windowHandle(); }

protected:
    QWidget* owner() const { return static_cast<QWidget*>(object()->parent()); }
};

// A few lines of a long text as a text of their own, so that the toolkit's
// boundary rules (words, sentences, lines) run over them, not the whole.
class Excerpt : public ReadOnlyText {
public:
    explicit Excerpt(QString text) : text_(std::move(text)) {}
    QString text(int start, int end) const override { return text_.mid(start, end - start); }
    int characterCount() const override { return int(text_.size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }

private:
    QString text_;
};

// The printed text as a screen reader reads it: one read-only text over the
// page's client area, in the page's tree but out of its tab order. A query
// costs what the lines it reads cost: lines are found by their start
// offsets, never by joining the page.
class PrintedTextAccessible : public LeafView, public ReadOnlyText {
public:
    explicit PrintedTextAccessible(QObject* object) : LeafView(object) {}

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
        return t == QAccessible::Value ? text(0, characterCount()) : QString();
    }
    QRect rect() const override { return QRect(page()->mapToGlobal(QPoint(0, 0)), page()->size()); }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
    }

    QString text(int start, int end) const override
    {
        start = std::clamp(start, 0, characterCount());
        return surface().text(start, std::clamp(end, start, characterCount()));
    }
    int characterCount() const override { return int(page()->printedLength()); }

    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return nearby(offset, type, start, end, &QAccessibleTextInterface::textBeforeOffset);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return nearby(offset, type, start, end, &QAccessibleTextInterface::textAtOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        return nearby(offset, type, start, end, &QAccessibleTextInterface::textAfterOffset);
    }

    QRect characterRect(int offset) const override
    {
        if (offset < 0 || offset > characterCount())
            return QRect();
        const int line = surface().lineAt(offset);
        return characterRect(line, int(offset - surface().lineStart(line)));
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const int y = page()->mapFromGlobal(point).y();
        const int line = y / surface().lineHeight();
        if (y < 0 || line >= printedLines())
            return -1;
        for (int column = 0; column < surface().transcript().at(line).size(); ++column) {
            if (characterRect(line, column).contains(point))
                return int(surface().lineStart(line)) + column;
        }
        return -1;
    }

private:
    Page* page() const { return static_cast<Page*>(owner()); }
    const PageSurface& surface() const { return page()->surface(); }
    // The open line counts once it holds text.
    int printedLines() const { return surface().lineAt(characterCount()) + 1; }

    // The toolkit's boundary rule, run over the lines next to `offset`
    // only: no word, line or sentence of a transcript spans more.
    using Rule = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int*, int*) const;
    QString nearby(int offset, QAccessible::TextBoundaryType type, int* start, int* end, Rule rule) const
    {
        if (offset == -1)
            offset = characterCount();
        *start = *end = -1;
        if (offset < 0 || offset > characterCount())
            return QString();
        const int line = surface().lineAt(offset);
        qsizetype from = surface().lineStart(std::max(line - 1, 0));
        qsizetype to = line + 2 < surface().lineCount() ? surface().lineStart(line + 2) : characterCount();
        if (type == QAccessible::NoBoundary)
            from = 0, to = characterCount();  // the whole text, by definition
        const Excerpt excerpt(text(int(from), int(to)));
        const QString found = (excerpt.*rule)(int(offset - from), type, start, end);
        if (*start >= 0) {
            *start += int(from);
            *end += int(from);
        }
        return found;
    }

    // Where a character of a transcript line was drawn, on the screen; a
    // zone move is as wide as one character, after the text before it.
    QRect characterRect(int line, int column) const
    {
        const QFontMetrics metrics(surface().font());
        int x = 0, width = metrics.averageCharWidth();
        for (const PageSurface::Run& run : surface().lines().at(line)) {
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
        return QRect(page()->mapToGlobal(QPoint(x, line * surface().lineHeight())),
                     QSize(width, surface().lineHeight()));
    }
};

// A label of a page read as its text, line by line as it is wrapped on
// the screen, so that a reader's review reaches each line of a statement.
class LabelAccessible : public QAccessibleWidget, public ReadOnlyText {
public:
    explicit LabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(int start, int end) const override { return label()->text().mid(start, end - start); }
    int characterCount() const override { return int(label()->text().size()); }

    // A line is a line as drawn; words and sentences are the toolkit's.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        return wrappedLine(lineOf(offset), start, end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
        return wrappedLine(lineOf(offset) - 1, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override
    {
        if (type != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
        return wrappedLine(lineOf(offset) + 1, start, end);
    }

    QRect characterRect(int offset) const override
    {
        const Wrapped wrapped(*label());
        const int line = wrapped.lineOf(offset);
        if (line < 0)
            return QRect();
        const QTextLine l = wrapped.layout.lineAt(line);
        const qreal x = l.cursorToX(offset), next = l.cursorToX(offset + 1);
        const QRectF box(x, l.y(), std::max<qreal>(next - x, 1), l.height());
        return QRect(label()->mapToGlobal(wrapped.origin + box.topLeft().toPoint()), box.size().toSize());
    }
    int offsetAtPoint(const QPoint& point) const override
    {
        const Wrapped wrapped(*label());
        const QPointF at = label()->mapFromGlobal(point) - wrapped.origin;
        for (int k = 0; k < wrapped.layout.lineCount(); ++k) {
            const QTextLine l = wrapped.layout.lineAt(k);
            if (at.y() >= l.y() && at.y() < l.y() + l.height() && at.x() >= 0 && at.x() < l.naturalTextWidth())
                return l.xToCursor(at.x(), QTextLine::CursorOnCharacter);
        }
        return -1;
    }

private:
    QLabel* label() const { return static_cast<QLabel*>(widget()); }

    // The label's text laid out as the label draws it: word-wrapped to
    // its contents' width, from their top left corner.
    struct Wrapped {
        explicit Wrapped(const QLabel& label) : layout(label.text(), label.font())
        {
            const QRect area = label.contentsRect();
            origin = area.topLeft();
            QTextOption option(label.alignment());
            option.setWrapMode(label.wordWrap() ? QTextOption::WordWrap : QTextOption::NoWrap);
            layout.setTextOption(option);
            const qreal leading = QFontMetricsF(label.font()).leading();
            qreal y = -leading;
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(area.width());
                y += leading;
                line.setPosition(QPointF(0, y));
                y += line.height();
            }
            layout.endLayout();
        }
        // The line that holds `offset`, -1 for none.
        int lineOf(int offset) const
        {
            if (offset < 0 || offset > layout.text().size())
                return -1;
            for (int k = layout.lineCount() - 1; k >= 0; --k)
                if (layout.lineAt(k).textStart() <= offset)
                    return k;
            return -1;
        }
        QTextLayout layout;
        QPoint origin;
    };

    int lineOf(int offset) const { return Wrapped(*label()).lineOf(offset == -1 ? characterCount() : offset); }
    QString wrappedLine(int line, int* start, int* end) const
    {
        const Wrapped wrapped(*label());
        *start = *end = -1;
        if (line < 0 || line >= wrapped.layout.lineCount())
            return QString();
        const QTextLine l = wrapped.layout.lineAt(line);
        *start = l.textStart();
        *end = l.textStart() + l.textLength();
        return label()->text().mid(*start, *end - *start);
    }
};

// What a screen reader is told to say at once: a notification of a window,
// drawn nowhere, which says its text each time it is shown.
class Announcement : public QObject {
public:
    explicit Announcement(QWidget* window) : QObject(window) {}
    QString text;
};

class AnnouncementAccessible : public LeafView {
public:
    explicit AnnouncementAccessible(Announcement* announcement) : LeafView(announcement) {}

    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return QAccessible::State(); }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? static_cast<Announcement*>(object())->text : QString();
    }
    QRect rect() const override { return QRect(); }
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

}  // namespace

QAccessibleInterface* screenReaderView(const QString&, QObject* object)
{
    if (auto* page = qobject_cast<Page*>(object))
        return new PageAccessible(page);
    if (auto* label = qobject_cast<QLabel*>(object); label && qobject_cast<Page*>(label->parentWidget()))
        return new LabelAccessible(label);
    if (auto* announcement = dynamic_cast<Announcement*>(object))
        return new AnnouncementAccessible(announcement);
    auto* owner = object ? qobject_cast<Page*>(object->parent()) : nullptr;
    if (owner && owner->printedTextObject() == object)
        return new PrintedTextAccessible(object);
    return nullptr;
}

namespace {
bool readerCame = false;

class ReaderWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override { readerCame = active; }
};
}  // namespace

void installScreenReaderViews()
{
    static ReaderWatch watch;
    QAccessible::installFactory(screenReaderView);
    QAccessible::installActivationObserver(&watch);
}

bool screenReaderListens()
{
    return readerCame || QAccessible::isActive();
}

void announce(QWidget* near, const QString& text)
{
    if (!near || text.trimmed().isEmpty() || !screenReaderListens())
        return;
    QWidget* window = near->window();
    Announcement* announcement = nullptr;
    for (QObject* child : window->children())
        if ((announcement = dynamic_cast<Announcement*>(child)))
            break;
    if (!announcement)
        announcement = new Announcement(window);
    announcement->text = text;
    QAccessibleEvent named(announcement, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(announcement, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace rt
