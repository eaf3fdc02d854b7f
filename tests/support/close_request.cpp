// close_request <window>: asks an X window to close, as a window manager's close box does.

#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    Display* display = argc == 2 ? XOpenDisplay(nullptr) : nullptr;
    if (!display) {
        std::fputs("usage: close_request <window>, with DISPLAY set\n", stderr);
        return 2;
    }
    // Base 0 takes the number in decimal or, with 0x before it, in hexadecimal.
    const Window window = std::strtoul(argv[1], nullptr, 0);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    request.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window. It may
    // still wait in Xlib's buffer after this call; closing the display sends it off.
    const Status sent = XSendEvent(display, window, False, NoEventMask, &request);
    XCloseDisplay(display);
    return sent != 0 ? 0 : 1;
}
