// Which window system the program starts on, found out before the toolkit
// tries, and a start that fails ending in one line instead of the toolkit's
// abort with a message that sends the user astray.
#pragma once

namespace rt {

enum class WindowSystem {
    LeftToQt,  // a platform the user chose (QT_QPA_PLATFORM, -platform), or not X11 and Wayland's world
    X11,       // an X server answers on DISPLAY
    None,      // no window can open
};

// Where X11 and Wayland are the window systems (Unix but macOS) and the user
// chose no platform, the program runs on X11 whenever DISPLAY answers, also
// beside a Wayland compositor: there the window manager places the pages and
// gives a shown page the keyboard. Wayland alone, without XWayland, is None.
WindowSystem findWindowSystem(int argc, char** argv);

// While it lives, around the construction of the application on X11, a
// window system that fails to start (refused authorization, no such screen)
// ends the program with status 1, the one line and the cause the X side gave
// on one more line. The toolkit's other messages come out as they would, at
// the end; its other fatal messages keep their abort.
class WindowSystemStart {
public:
    WindowSystemStart();
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;
};

}  // namespace rt
