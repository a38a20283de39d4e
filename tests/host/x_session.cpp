/*
 * Brings up a private X server and window manager as child processes, then drives and inspects
 * client windows over one Xlib connection. start() has to succeed before any window call, because
 * it opens the connection those calls use; it learns the display number through a pipe, connects,
 * and waits until the window manager announces itself. Lookups poll the window tree, while input
 * and window requests are flushed at once so that they don't sit in Xlib's output buffer.
 */
#include "tests/host/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <poll.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

namespace test_support {

namespace {

// A window that vanishes while it is looked at is not an error for the tests.
int ignore_x_error(Display*, XErrorEvent*)
{
    // Xlib's default handler ends the process on a protocol error. Returning instead lets the
    // failed request show up in its own result, such as a zero status from XGetWindowAttributes.
    return 0;
}

// Tries done() before looking at the clock, so even a zero time-out gets one check. The deadline
// is only noticed between sleeps and can be overrun by one sleep plus one call of done().
bool wait_until(double seconds, const std::function<bool()>& done)
{
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

bool on_search_path(const char* program)
{
    // A std::string must not be built from the null that getenv gives for an unset variable.
    std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    size_t at = 0;
    while (at <= path.size()) {
        size_t end = path.find(':', at);
        // For "/bin:/usr/bin" the first round takes "/bin" and moves on to 5; the second finds no
        // colon, takes the rest and ends the loop.
        std::string dir = path.substr(at, end == std::string::npos ? std::string::npos : end - at);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            break;
        at = end + 1;
    }
    return false;
}

// An untitled window gives an empty string. Xlib allocates the name, so it is copied before being
// freed.
std::string window_title(Display* display, Window window)
{
    char* name = nullptr;
    std::string title;
    if (XFetchName(display, window, &name) && name)
        title = name;
    if (name)
        XFree(name);
    return title;
}

// Searches depth first, since a window manager may put a client inside a frame window, below the
// root's direct children. The parent's own title is not compared, and a window that vanishes
// during the search counts as having no match.
Window find_titled(Display* display, Window parent, const std::string& title)
{
    Window root, up, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; i++) {
        if (window_title(display, children[i]) == title)
            found = children[i];
        else
            found = find_titled(display, children[i], title);
    }
    if (children)
        XFree(children);
    return found;
}

}  // namespace

x_session::~x_session()
{
    // The connection goes first, while the server can still answer: Xlib treats a lost server as
    // fatal and would exit the test process.
    if (display_)
        XCloseDisplay(display_);
    manager_.stop();
    server_.stop();
}

bool x_session::start(const std::string& log_prefix, std::string* why)
{
    for (const char* program : {"Xvfb", "openbox"}) {
        if (!on_search_path(program)) {
            *why = std::string(program) + " is not installed";
            return false;
        }
    }
    // Xvfb picks a free display number and writes it to the pipe.
    int fds[2];
    if (pipe(fds) != 0) {
        *why = "no pipe";
        return false;
    }
    std::string size = std::to_string(screen_width) + "x" + std::to_string(screen_height) + "x24";
    bool started = server_.start(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", size, "-nolisten", "tcp", "-noreset"},
        {}, log_prefix + "xvfb.log");
    ::close(fds[1]);
    std::string number;
    pollfd wait_for = {fds[0], POLLIN, 0};
    // The parent's write end is already closed, so an Xvfb that exits early gives end of file here
    // instead of a full 10 second wait. The newline marks the number as complete: "99\n" leaves
    // "99".
    while (started && poll(&wait_for, 1, 10000) > 0) {
        char c;
        if (read(fds[0], &c, 1) != 1 || c == '\n')
            break;
        number += c;
    }
    ::close(fds[0]);
    if (number.empty()) {
        *why = "Xvfb did not start: " + server_.err();
        return false;
    }
    name_ = ":" + number;
    // The handler is process-wide, not tied to this display.
    XSetErrorHandler(ignore_x_error);
    display_ = XOpenDisplay(name_.c_str());
    if (!display_) {
        *why = "cannot open display " + name_;
        return false;
    }
    int event_base, error_base, major, minor;
    if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor)) {
        *why = "the X server has no XTest";
        return false;
    }
    manager_.start({"openbox", "--sm-disable"}, {"DISPLAY=" + name_}, log_prefix + "openbox.log");
    Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
    // A window manager sets this root property once it is running. Until then the query yields
    // zero items and polling goes on; one item is the id of its check window.
    bool managed = wait_until(10, [&] {
        Atom type;
        int format;
        unsigned long items, left;
        unsigned char* data = nullptr;
        XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False, XA_WINDOW, &type,
                           &format, &items, &left, &data);
        if (data)
            XFree(data);
        return items == 1;
    });
    if (!managed) {
        *why = "openbox did not start: " + manager_.err();
        return false;
    }
    return true;
}

Window x_session::wait_for_window(const std::string& title, double seconds)
{
    Window found = 0;
    wait_until(seconds, [&] {
        found = find_titled(display_, DefaultRootWindow(display_), title);
        XWindowAttributes attributes;
        // Viewable means that the window and all its ancestors are mapped, which capturing and
        // focusing both require.
        return found && XGetWindowAttributes(display_, found, &attributes) &&
               attributes.map_state == IsViewable;
    });
    return found;
}

bool x_session::window_size(Window window, int* width, int* height)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display_, window, &attributes))
        return false;
    *width = attributes.width;
    *height = attributes.height;
    return true;
}

// Gives an empty 0 x 0 image when the window is gone or the server refuses the read.
image x_session::capture(Window window)
{
    image shot;
    int width, height;
    if (!window_size(window, &width, &height))
        return shot;
    XImage* picture = XGetImage(display_, window, 0, 0, width, height, AllPlanes, ZPixmap);
    if (!picture)
        return shot;
    shot.width = width;
    shot.height = height;
    shot.pixels.resize(static_cast<size_t>(width) * height);
    // XGetPixel hides the image's byte order and row padding; the mask keeps the 24 colour bits.
    for (int y = 0; y < height; y++)
        for (int x = 0; x < width; x++)
            shot.pixels[static_cast<size_t>(y) * width + x] = XGetPixel(picture, x, y) & 0xFFFFFF;
    XDestroyImage(picture);
    return shot;
}

void x_session::key(unsigned long keysym, bool down)
{
    // XTest takes keycodes, so the symbol is translated through the server's current keyboard map.
    // A pressed key stays down until its release is sent.
    XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, keysym), down ? True : False, 0);
    XFlush(display_);
}

void x_session::focus(Window window)
{
    XSetInputFocus(display_, window, RevertToParent, CurrentTime);
    XFlush(display_);
}

void x_session::resize(Window window, int width, int height)
{
    // The window manager may intercept this request, so window_size() can still report the old
    // size right afterwards.
    XResizeWindow(display_, window, width, height);
    XFlush(display_);
}

void x_session::close(Window window)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window. That client
    // decides when to close, so the window may outlive this call.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

}  // namespace test_support
