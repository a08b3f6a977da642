// The toolkit controls the layouts name, as Qt widgets.
#pragma once

#include <QPixmap>
#include <QPushButton>

namespace rt {

// A push button that the focused Enter key clicks too, as Space does; a
// graphical one shows its picture centred and clipped to the face.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent) : QPushButton(parent) {}
    void setPicture(const QPixmap& picture);
    const QPixmap& picture() const { return picture_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture_;
};

}  // namespace rt
