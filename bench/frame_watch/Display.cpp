/*
 * Holds one XCB connection together with the root window, two interned atoms and a copy of the
 * keyboard mapping, all read once at construction, and sends every request the tool makes through
 * it. Each reply is wrapped by owned so that it is freed on any return or throw. Window searches
 * walk the root's children and their children with for_each_child, then test each window with
 * match or place_of. Faked key, button and pointer input is only queued: flush sends it, and sync
 * also waits until the server has carried it out.
 */
#include "bench/frame_watch/Display.h"

#include <xcb/xtest.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <utility>

namespace frame_watch {

namespace {

    // XCB replies are malloc'd blocks that the caller must free, so this ties each one to
    // std::free; a null reply gives an empty pointer, and the deleter is not called for it.
    template<typename T>
    std::unique_ptr<T, decltype(&std::free)> owned(T* reply)
    {
        return { reply, &std::free };
    }

}

Display::Display()
{
    // With null arguments xcb_connect opens the display named by the DISPLAY variable, and it
    // returns an object even when it fails, so failure is only seen through
    // xcb_connection_has_error.
    m_conn = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_conn))
        throw std::runtime_error("cannot open the display");
    // This is the first screen's root, and every capture, pointer move and coordinate translation
    // is relative to it.
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
    m_net_wm_name = atom("_NET_WM_NAME");
    m_utf8 = atom("UTF8_STRING");
    auto const* setup = xcb_get_setup(m_conn);
    m_min_keycode = setup->min_keycode;
    // The mapping covers keycodes from min to max inclusive, hence the +1; for example min 8 and
    // max 255 give 248 keycodes, each with keysyms_per_keycode entries in one flat table, which
    // keycode() later searches without a round trip.
    auto map = owned(xcb_get_keyboard_mapping_reply(
        m_conn, xcb_get_keyboard_mapping(m_conn, m_min_keycode, setup->max_keycode - m_min_keycode + 1), nullptr));
    m_per_keycode = map->keysyms_per_keycode;
    auto const* syms = xcb_get_keyboard_mapping_keysyms(map.get());
    m_keysyms.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(map.get()));
}

Display::~Display() { xcb_disconnect(m_conn); }

std::vector<Image> Display::grab(std::vector<Rect> const& rects)
{
    std::vector<xcb_get_image_cookie_t> cookies;
    for (Rect const& r : rects)
        cookies.push_back(xcb_get_image(m_conn, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, static_cast<std::int16_t>(r.x),
            static_cast<std::int16_t>(r.y), static_cast<std::uint16_t>(r.width), static_cast<std::uint16_t>(r.height),
            ~0u));
    std::vector<Image> images;
    // cookies[i] belongs to rects[i], so the replies are read in the order the rectangles were
    // given.
    for (std::size_t i = 0; i < rects.size(); ++i) {
        auto reply = owned(xcb_get_image_reply(m_conn, cookies[i], nullptr));
        Image image { rects[i].width, rects[i].height, {} };
        image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
        // Each pixel must come back as exactly 4 bytes; a null reply from an error also ends up
        // here.
        if (!reply || xcb_get_image_data_length(reply.get()) != static_cast<int>(image.pixels.size() * 4))
            throw std::runtime_error("the screen is not 24 bits deep in 32-bit pixels");
        auto const* data = xcb_get_image_data(reply.get());
        // Each pixel's bytes are read as blue, green, red, and the fourth is dropped; for example
        // bytes 0A 14 1E FF give 0x1E140A.
        for (std::size_t p = 0; p < image.pixels.size(); ++p)
            image.pixels[p]
                = (std::uint32_t(data[4 * p + 2]) << 16) | (std::uint32_t(data[4 * p + 1]) << 8) | data[4 * p];
        images.push_back(std::move(image));
    }
    return images;
}

// Looks two levels deep, so it finds a client reparented into a window manager's frame as well as
// an unframed top-level window. The first match in the order the server lists the children wins,
// and later candidates are not tested.
std::optional<Display::Window> Display::find_window(std::string const& title, int min_width, int max_width)
{
    std::optional<Window> found;
    for_each_child(m_root, [&](xcb_window_t frame) {
        if (!found)
            found = match(frame, title, min_width, max_width);
        for_each_child(frame, [&](xcb_window_t inner) {
            if (!found)
                found = match(inner, title, min_width, max_width);
        });
    });
    return found;
}

// Climbs parents until the parent is the root. The ancestor reached is the frame, or the window
// itself when it is unframed. If a tree query fails, the climb stops at the current window.
Rect Display::outer_rect(xcb_window_t window)
{
    for (;;) {
        auto tree = owned(xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, window), nullptr));
        if (!tree || tree->parent == m_root || tree->parent == XCB_NONE)
            break;
        window = tree->parent;
    }
    auto geometry = owned(xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, window), nullptr));
    if (!geometry)
        throw std::runtime_error("a window went away");
    // The border lies on both sides, so a width of 800 with a 1-pixel border gives 802.
    int const border = 2 * geometry->border_width;
    return { geometry->x, geometry->y, geometry->width + border, geometry->height + border };
}

void Display::tap(std::uint32_t keysym)
{
    // Each call looks up the keycode again. A press and then a release are queued with no delay,
    // and nothing is sent until flush or sync.
    fake(XCB_KEY_PRESS, keycode(keysym));
    fake(XCB_KEY_RELEASE, keycode(keysym));
}

void Display::move_pointer(int x, int y)
{
    // Detail 0 asks for an absolute move to (x, y) on the root.
    xcb_test_fake_input(m_conn, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, static_cast<std::int16_t>(x),
        static_cast<std::int16_t>(y), 0);
}

void Display::click()
{
    fake(XCB_BUTTON_PRESS, 1);
    fake(XCB_BUTTON_RELEASE, 1);
}

void Display::focus(xcb_window_t window)
{
    // If the window stops being viewable, focus reverts to the root under the pointer.
    xcb_set_input_focus(m_conn, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
}

xcb_window_t Display::focused()
{
    auto reply = owned(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr));
    return reply ? reply->focus : xcb_window_t { XCB_NONE };
}

std::optional<Display::Window> Display::tool_tip()
{
    std::optional<Window> found;
    for_each_child(m_root, [&](xcb_window_t window) {
        auto attributes
            = owned(xcb_get_window_attributes_reply(m_conn, xcb_get_window_attributes(m_conn, window), nullptr));
        // Tool tips are looked for only among the root's direct children. A window counts if it is
        // mapped, sets override-redirect and is at least 8 pixels wide, and the first one found is
        // kept.
        if (!found && attributes && attributes->override_redirect && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            found = place_of(window, 8, 100000);
    });
    return found;
}

void Display::flush() { xcb_flush(m_conn); }

// The server answers requests in order, so once this reply arrives, every earlier request has been
// handled; the reply itself is thrown away.
void Display::sync() { std::free(xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr)); }

xcb_atom_t Display::atom(char const* name)
{
    auto reply = owned(xcb_intern_atom_reply(
        m_conn, xcb_intern_atom(m_conn, 0, static_cast<std::uint16_t>(std::string(name).size()), name), nullptr));
    return reply ? reply->atom : xcb_atom_t { XCB_ATOM_NONE };
}

void Display::for_each_child(xcb_window_t parent, std::function<void(xcb_window_t)> const& visit)
{
    // A window that has gone away gives no reply, and then nothing is visited.
    auto tree = owned(xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, parent), nullptr));
    if (!tree)
        return;
    auto const* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        visit(children[i]);
}

std::string Display::title_of(xcb_window_t window)
{
    // Tries _NET_WM_NAME as UTF8_STRING first, then WM_NAME as STRING. A property of a different
    // type returns no value and falls through. The length of 256 is counted in 4-byte units, so at
    // most 1024 bytes are read.
    for (auto [property, type] :
        { std::pair<xcb_atom_t, xcb_atom_t> { m_net_wm_name, m_utf8 }, { XCB_ATOM_WM_NAME, XCB_ATOM_STRING } }) {
        auto reply = owned(
            xcb_get_property_reply(m_conn, xcb_get_property(m_conn, 0, window, property, type, 0, 256), nullptr));
        if (reply && xcb_get_property_value_length(reply.get()) > 0)
            return { static_cast<char const*>(xcb_get_property_value(reply.get())),
                static_cast<std::size_t>(xcb_get_property_value_length(reply.get())) };
    }
    return {};
}

std::optional<Display::Window> Display::match(
    xcb_window_t window, std::string const& title, int min_width, int max_width)
{
    auto attributes
        = owned(xcb_get_window_attributes_reply(m_conn, xcb_get_window_attributes(m_conn, window), nullptr));
    // The title must match in full, and the window must be viewable itself, not just mapped under
    // an unmapped parent.
    if (!attributes || attributes->map_state != XCB_MAP_STATE_VIEWABLE || title_of(window) != title)
        return std::nullopt;
    return place_of(window, min_width, max_width);
}

std::optional<Display::Window> Display::place_of(xcb_window_t window, int min_width, int max_width)
{
    auto geometry = owned(xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, window), nullptr));
    // Geometry x and y are relative to the parent, so the inside's origin is translated to root
    // coordinates instead. The width bounds are inclusive, and height is not checked.
    auto where = owned(
        xcb_translate_coordinates_reply(m_conn, xcb_translate_coordinates(m_conn, window, m_root, 0, 0), nullptr));
    if (!geometry || !where || geometry->width < min_width || geometry->width > max_width)
        return std::nullopt;
    return Window { window, where->dst_x, where->dst_y, geometry->width, geometry->height };
}

xcb_keycode_t Display::keycode(std::uint32_t keysym)
{
    // The first table entry that holds the keysym wins, and its index maps back to a keycode: with
    // 4 keysyms per keycode and min 8, index 37 gives 8 + 9 = 17.
    for (std::size_t i = 0; i < m_keysyms.size(); ++i)
        if (m_keysyms[i] == keysym)
            return static_cast<xcb_keycode_t>(m_min_keycode + i / m_per_keycode);
    throw std::runtime_error("no key gives the key symbol " + std::to_string(keysym));
}

void Display::fake(std::uint8_t type, std::uint8_t detail)
{
    // For key and button events, the position arguments are ignored.
    xcb_test_fake_input(m_conn, type, detail, XCB_CURRENT_TIME, m_root, 0, 0, 0);
}

}
