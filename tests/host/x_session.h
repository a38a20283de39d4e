// A private X display for the window tests: Xvfb with one 1920 x 1080 screen and a window
// manager (openbox, which carries out desktop fullscreen and the close request), reached
// through Xlib: finding a window by title, its size, screenshots, keys (XTest), resizing and
// closing it as a window manager's close button does.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/host/child_process.h"

namespace test_support {

// A screenshot, 0xRRGGBB pixels, rows top to bottom.
struct image {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

class x_session {
public:
    static constexpr int screen_width = 1920, screen_height = 1080;

    x_session() = default;
    x_session(const x_session&) = delete;
    x_session& operator=(const x_session&) = delete;
    ~x_session();

    // Starts the X server and the window manager, logging into files beside log_prefix; false
    // with the reason when either cannot be had.
    bool start(const std::string& log_prefix, std::string* why);

    // ":N", for DISPLAY.
    const std::string& display_name() const { return name_; }

    // The top-level client window with this title once it is shown, or 0 after the time-out.
    Window wait_for_window(const std::string& title, double seconds);

    // The window's inside size; false when it is gone.
    bool window_size(Window window, int* width, int* height);

    image capture(Window window);

    // Presses (down) or releases a key, by its X key symbol, on the focused window.
    void key(unsigned long keysym, bool down);

    // Gives the keyboard focus to the window.
    void focus(Window window);

    void resize(Window window, int width, int height);

    // Asks the window to close (WM_DELETE_WINDOW), as a title bar's close button does.
    void close(Window window);

private:
    child_process server_, manager_;
    Display* display_ = nullptr;
    std::string name_;
};

}  // namespace test_support
