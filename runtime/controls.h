// The toolkit controls the layouts name, as Qt widgets.
#pragma once

#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

class QStylePainter;
class QStyleOptionButton;

namespace rt {

// Whether a control shows that it has the keyboard focus: it has it and the
// keyboard is in use, that is a key was pressed in the program or the focus
// came by Tab or a shortcut (the toolkit shows focus only after keyboard use).
bool showsKeyboardFocus(const QWidget* control);

namespace testing {
// The keyboard not yet used, as at start-up.
void resetKeyboardUse();
}  // namespace testing

// A push button that the focused Enter key clicks too, as Space does; a
// graphical one shows its picture centred and clipped to the face. Its
// keyboard focus is a ring that stands out against the face and picture.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent);
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void paintFace(QStylePainter& painter, const QStyleOptionButton& option) const;
    QPixmap picture_;
};

// The multi-line text box; its keyboard focus is a ring on its frame and
// the edge of the text area inside it.
class TextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void paintCaret();
};

}  // namespace rt
