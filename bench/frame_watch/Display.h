#pragma once

#include "bench/frame_watch/Image.h"

#include <xcb/xcb.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace frame_watch {

// The connection to the display, and the few requests the tool makes.
class Display {
public:
    Display();
    ~Display();
    Display(Display const&) = delete;
    Display& operator=(Display const&) = delete;

    // Captures each rectangle (screen coordinates): all requests go out before
    // the first answer is read.
    std::vector<Image> grab(std::vector<Rect> const& rects);

    struct Window {
        xcb_window_t id;
        int x, y, width, height; // the window's inside, on the screen
    };

    // A shown top-level window of that title, at least `min_width` wide (the
    // start dialog and the main window share a title), or below a window
    // manager's frame.
    std::optional<Window> find_window(std::string const& title, int min_width, int max_width = 100000);
    // Where the top-level window that holds `window` lies on the screen: a
    // window manager's frame, or the window itself, its border included.
    Rect outer_rect(xcb_window_t window);

    void tap(std::uint32_t keysym);
    void move_pointer(int x, int y);
    void click();
    void focus(xcb_window_t window);
    xcb_window_t focused();
    // A shown tool tip: a window that no window manager handles.
    std::optional<Window> tool_tip();
    void flush();
    // Waits until the server has carried out every request sent so far.
    void sync();

private:
    xcb_atom_t atom(char const* name);
    void for_each_child(xcb_window_t parent, std::function<void(xcb_window_t)> const& visit);
    std::string title_of(xcb_window_t window);
    std::optional<Window> match(xcb_window_t window, std::string const& title, int min_width, int max_width);
    std::optional<Window> place_of(xcb_window_t window, int min_width, int max_width);
    xcb_keycode_t keycode(std::uint32_t keysym);
    void fake(std::uint8_t type, std::uint8_t detail);

    xcb_connection_t* m_conn;
    xcb_window_t m_root;
    xcb_atom_t m_net_wm_name, m_utf8;
    xcb_keycode_t m_min_keycode;
    std::size_t m_per_keycode;
    std::vector<xcb_keysym_t> m_keysyms;
};

}
