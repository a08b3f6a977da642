// Whether the program can open its windows at all, found out before the
// toolkit tries and aborts with a message that sends the user astray.
#pragma once

namespace rt {

// One line, Russian then English, for a start without a graphical session.
extern const char* const kNoDisplayMessage;

// False only where X11 and Wayland are the window systems (Unix but macOS)
// and neither can be reached: no Wayland socket, and no X server answering
// on DISPLAY. A platform chosen by QT_QPA_PLATFORM or -platform is left to Qt.
bool displayReachable(int argc, char** argv);

}  // namespace rt
