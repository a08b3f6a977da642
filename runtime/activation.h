// Which window gets the keyboard: after a switch of ours, the page on the
// screen (or its open dialog), but never by taking it from another program.
#pragma once

class QWidget;

namespace rt {

// The keeper of the shown page's activation lives as long as the program.
void startActivationKeeper();
void endActivationKeeper();
// A show or hide of a page by the program.
void pageSwitched(const QWidget* page);
// Hands an activation that reached a page already hidden to the window on
// the screen.
void bounceLateActivation(const QWidget* hidden);
// Once a click's dialogs are closed: its page, if still shown, is the
// active window again with the focus on `focus`.
void giveFocusBack(QWidget* page, QWidget* focus);

namespace testing {
// The keeper still means to give the shown page the keyboard.
bool activationOwed();
// No keeper, as at start-up.
void resetActivation();
}  // namespace testing

}  // namespace rt
