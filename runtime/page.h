// A page: one top-level window built from its layout, with the page
// surface that print statements write onto.
#pragma once

#include "layout.h"
#include "surface.h"
#include "value.h"

#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <optional>
#include <type_traits>

class QAbstractButton;

namespace rt {

// Print separators: `semi` goes on right after the item, `comma` at the
// next print zone; an item last in the statement ends the line.
struct Semicolon {};
struct Comma {};
inline constexpr Semicolon semi{};
inline constexpr Comma comma{};

// Settings every page relies on (the font substitutes), made once.
void preparePages();

// One control of a layout on `parent`, built as a page builds it: its kind,
// text or picture, rectangle and font. Its name and tab place are the page's.
QWidget* buildControl(const ControlLayout& control, QWidget* parent);

namespace testing {
// No window frame learnt yet, as at start-up.
void resetPages();
// The frame a new page's first show is placed with.
QMargins learntFrame();
}  // namespace testing

class Page : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList printedText READ printedText)

public:
    explicit Page(PageLayout layout);

    const PageLayout& layout() const { return layout_; }
    QStringList printedText() const;
    const PageSurface& surface() const { return surface_; }
    // What a screen reader reads as the printed text (printedText() with its
    // lines joined), null on a page whose layout names none.
    QObject* printedTextObject() const { return printedTextObject_; }
    // The length of printedText() joined by newlines.
    qsizetype printedLength() const;

    // The print statement: Print(a(i), semi), Print("otwet", semi, max),
    // Print() for the empty statement.
    template <class... Entries>
    void Print(const Entries&... entries)
    {
        const qsizetype before = printedLength();
        bool open = false;
        (printEntry(entries, open), ...);
        if (!open)
            surface_.endLine();
        announcePrinted(before);
    }

    // A control by its layout name. A name the page has no such control
    // of is a run-time error that names the page and the name: the page
    // is not built as its code takes it to be.
    template <class W = QWidget>
    W* control(const QString& name) const
    {
        if (W* w = findChild<W*>(name, Qt::FindDirectChildrenOnly))
            return w;
        raiseNoControl(name, std::is_base_of_v<QAbstractButton, W>);
    }

    // Runs `handler` on every click of the named button (mouse, Space,
    // Enter, or Esc for a cancel button), with run-time errors reported.
    // A name the page has no button for stops the page from being built.
    void onClick(const QString& button, std::function<void()> handler);

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    [[noreturn]] void raiseNoControl(const QString& name, bool button) const;
    void buildControls();
    // Resolves the layout's colours, system colours from the application palette.
    void applyColours();
    void printEntry(Semicolon, bool& open) { open = true; }
    void printEntry(Comma, bool& open);
    void printEntry(const Variant& item, bool& open);
    void repaintLastLine();
    // Tells a screen reader what a print statement added to the printed text.
    void announcePrinted(qsizetype before);
    // Has a screen reader say the lines printed since it last said any.
    void sayPrinted();
    void centreOnScreen(const QMargins& frame);

    PageLayout layout_;
    PageSurface surface_;
    QObject* printedTextObject_ = nullptr;
    QString unheard_;  // printed, not yet said by a screen reader
    bool sayQueued_ = false;
    QWidget* focus_ = nullptr;  // the control to focus at the next show
    bool shownOnce_ = false;
    // The frame the first show was placed with, until the real one is known.
    std::optional<QMargins> placedWith_;
    // Its own rectangle, frame excluded, when the program hid it, and where
    // the window system said it was after that.
    std::optional<QRect> hiddenAt_;
    std::optional<QRect> letGoAt_;
};

}  // namespace rt
