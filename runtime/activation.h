// Which window gets the keyboard: after a switch of ours, the page on the
// screen (or its open dialog).
#pragma once

class QWidget;

namespace rt {

void installActivationKeeper();
// A show or hide of a page by the program.
void pageSwitched(const QWidget* page);
// Hands an activation that reached a page already hidden to the window on
// the screen.
void bounceLateActivation(const QWidget* hidden);
// Once a click's dialogs are closed: its page, if still shown, is the
// active window again with the focus on `focus`.
void giveFocusBack(QWidget* page, QWidget* focus);

}  // namespace rt
