#include "readerview.h"

#include "page.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QWindow>

#include <algorithm>

namespace rt {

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

}  // namespace

QAccessibleInterface* screenReaderView(const QString&, QObject* object)
{
    if (auto* page = qobject_cast<Page*>(object))
        return new PageAccessible(page);
    auto* owner = object ? qobject_cast<Page*>(object->parent()) : nullptr;
    if (owner && owner->printedTextObject() == object)
        return new PrintedTextAccessible(object);
    return nullptr;
}

}  // namespace rt
