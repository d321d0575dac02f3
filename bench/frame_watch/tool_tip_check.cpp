#include "bench/frame_watch/checks.h"

#include "bench/frame_watch/PlaceLook.h"
#include "bench/frame_watch/Program.h"
#include "bench/frame_watch/Stuck.h"
#include "bench/frame_watch/deal_steps.h"
#include "bench/frame_watch/keys.h"
#include "bench/frame_watch/program_layout.h"
#include "bench/frame_watch/timing.h"

#include <cstdio>
#include <optional>

namespace frame_watch {

namespace {

    // One try, on the program started afresh.
    void tool_tip_try(Display& display, std::string const& path, Row& row)
    {
        Program p(display, path);
        PlaceLook const look(p.grab(place0_area));
        Image const draw_button = start_deal(p);
        draw_one(p, look, draw_button);
        p.point_at(place0_area);
        std::optional<Display::Window> tip;
        must(wait_until([&] { return (tip = display.tool_tip()).has_value(); }, 3000), "no tool tip over place 0");
        auto const tip_image = [&](Display::Window const& w) {
            return display.grab({ { w.x, w.y, w.width, w.height } })[0];
        };
        Image const meaning = tip_image(*tip);
        p.key(key_f2);
        // The tip may cover the marker; the button tells that the table is clear.
        must(wait_until([&] { return !(p.grab(button_area) == draw_button); }, 1000), "F2 clears no table");
        p.point_at({ place0_area.x + 8, place0_area.y + 8, place0_area.width, place0_area.height });
        // The place has no meaning now: a second after the move, no tip
        // should show. A tip caught while it repaints is looked at again.
        sleep_ms(1000);
        bool shown = false, old = false;
        wait_until(
            [&] {
                if (auto const now = display.tool_tip()) {
                    shown = true;
                    old = now->width == tip->width && now->height == tip->height && tip_image(*now) == meaning;
                }
                return old;
            },
            300);
        row.add(shown, !shown ? "no tip" : old ? "the old meaning shows" : "another tip shows");
    }

}

// The meaning's tool tip over place 0, and F2 with the pointer still there:
// once the pointer moves again within the place, does a tip show?
void tool_tip(Display& display, std::string const& path, int tries, std::vector<Row>& rows)
{
    rows.push_back({ .check = "C F2 under the tip: a tip shows", .frames_counted = false });
    Row& row = rows.back();
    for (int t = 1; t <= tries; ++t) {
        std::fprintf(stderr, "%s, try %d\n", row.check.c_str(), t);
        try {
            tool_tip_try(display, path, row);
        } catch (Stuck const& e) {
            std::fprintf(stderr, "  left out: %s\n", e.what());
        }
    }
}

}
