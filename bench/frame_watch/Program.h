#pragma once

#include "bench/frame_watch/Display.h"
#include "bench/frame_watch/Image.h"
#include "bench/frame_watch/Watch.h"

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace frame_watch {

// The program, started from its own folder, and where its main window's
// client area lies on the screen.
class Program {
public:
    Program(Display& display, std::string const& path);
    ~Program();
    Program(Program const&) = delete;
    Program& operator=(Program const&) = delete;

    Rect on_screen(Rect r) const { return { m_main.x + r.x, m_client_top + r.y, r.width, r.height }; }
    // The main window with its frame, if a window manager gave it one.
    Rect outer() { return m_display.outer_rect(m_main.id); }
    Image grab(Rect r) { return m_display.grab({ on_screen(r) })[0]; }

    // The keyboard goes to the main window, the pointer out of the way.
    void activate();
    void park_pointer();
    void point_at(Rect r);
    void key(std::uint32_t keysym);

    bool shows(std::string const& title) { return m_display.find_window(title, 0).has_value(); }
    Display::Window wait_window(std::string const& title, int min_width, int max_width = 100000);
    // Once the window titled so has come up, the keyboard's goes to it: the
    // program gives it the focus, or else the tool does.
    void type_into(std::string const& title);

    // The region once it has not changed for `quiet_ms`.
    Image settle(Rect r, double quiet_ms, double timeout_ms = 5000)
    {
        return settle_screen(m_display, on_screen(r), quiet_ms, timeout_ms);
    }
    // Watches `regions` of the client area around `act`, as watch_screen does.
    Watch watch(std::vector<Rect> const& regions, std::function<void()> const& act, double after_ms,
        std::function<bool(Watch const&, double)> const& done = {});

private:
    void answer_and_find_main_window();
    void stop();

    Display& m_display;
    pid_t m_pid { 0 };
    Display::Window m_main {};
    int m_client_top { 0 };
};

}
