// Another program on the same X display: one plain window. It prints the
// window's id once the window is mapped, then takes the keyboard focus each
// time a line "focus" comes on its input, as the user's click on it would
// (through the window manager where there is one). It ends with its input.
#include "runtime/xquery.h"

#include <xcb/xcb.h>

#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using rt::x::atom;

bool windowManagerRuns(xcb_connection_t* c, xcb_window_t root)
{
    return rt::x::cardinal(c, root, atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).value_or(0) != 0;
}

void takeFocus(xcb_connection_t* c, xcb_window_t root, xcb_window_t window)
{
    if (!windowManagerRuns(c, root)) {
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME);
        xcb_flush(c);
        return;
    }
    // Source 2: a pager's request, which window managers grant as the user's own.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(c, "_NET_ACTIVE_WINDOW");
    message.data.data32[0] = 2;
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(c);
}

}  // namespace

int main()
{
    alarm(300);  // never outlives a test run that lost it
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c))
        return 2;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {screen->white_pixel, XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_FOCUS_CHANGE};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 900, 700, 300, 200, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK,
                      values);
    const char title[] = "other program";
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        sizeof title - 1, title);
    const uint32_t hints[] = {1, 1, 0, 0, 0, 0, 0, 0, 0};  // input: yes
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32, 9, hints);
    xcb_map_window(c, window);
    xcb_flush(c);
    // Mapped once it is exposed.
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const bool exposed = (event->response_type & 0x7f) == XCB_EXPOSE;
        std::free(event);
        if (exposed)
            break;
    }
    std::printf("%u\n", window);
    std::fflush(stdout);

    std::string line;
    pollfd fds[] = {{STDIN_FILENO, POLLIN, 0}, {xcb_get_file_descriptor(c), POLLIN, 0}};
    for (;;) {
        if (poll(fds, 2, -1) < 0 || xcb_connection_has_error(c))
            return 1;
        while (xcb_generic_event_t* event = xcb_poll_for_event(c))
            std::free(event);
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char buffer[64];
            const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
            if (n <= 0)
                break;
            line.append(buffer, size_t(n));
            for (size_t end; (end = line.find('\n')) != std::string::npos; line.erase(0, end + 1))
                if (line.compare(0, end, "focus") == 0)
                    takeFocus(c, screen->root, window);
        }
    }
    xcb_disconnect(c);
    return 0;
}
