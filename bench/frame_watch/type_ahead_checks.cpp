#include "bench/frame_watch/checks.h"

#include "bench/frame_watch/PlaceLook.h"
#include "bench/frame_watch/Program.h"
#include "bench/frame_watch/Stuck.h"
#include "bench/frame_watch/deal_steps.h"
#include "bench/frame_watch/keys.h"
#include "bench/frame_watch/program_layout.h"
#include "bench/frame_watch/timing.h"

#include <cstdio>
#include <functional>
#include <utility>

namespace frame_watch {

namespace {

    struct Case {
        char const* check;
        bool interpret; // nine cards out, or a draw awaited
        bool click; // the first step clicks the deal button
        double gap_ms;
    };

    // Sends two steps in one burst (one flush), or `gap_ms` apart.
    void burst(Display& display, std::function<void()> const& first, std::function<void()> const& second, double gap_ms)
    {
        first();
        if (gap_ms > 0) {
            display.flush();
            sleep_ms(gap_ms);
        }
        second();
        display.flush();
    }

    // Watches for 1.5 s whether the window titled `opened` showed and whether
    // `wrong` held at any moment.
    std::pair<bool, bool> outcome(Program& p, std::string const& opened, std::function<bool()> const& wrong)
    {
        bool seen = false, went_wrong = false;
        wait_until(
            [&] {
                seen = seen || p.shows(opened);
                went_wrong = went_wrong || wrong();
                return false;
            },
            1500);
        return { seen, went_wrong };
    }

    // A try whose first step opened no window and did nothing wrong tells
    // nothing; one that went wrong counts, even if the window showed too
    // briefly to be seen.
    void add_outcome(Row& row, std::pair<bool, bool> seen_wrong, char const* wrong_text, char const* opened)
    {
        auto const [seen, wrong] = seen_wrong;
        if (!seen && !wrong)
            throw Stuck(std::string(opened) + " never showed");
        std::string const what
            = std::string(wrong ? wrong_text : "right") + (seen ? "" : " (" + std::string(opened) + " never seen)");
        row.add(wrong, what.c_str());
    }

    // One try of a case, on the program started afresh.
    void type_ahead_try(Display& display, std::string const& path, Case const& c, Row& row)
    {
        Program p(display, path);
        PlaceLook const look(p.grab(place0_area));
        Image const draw_button = start_deal(p);
        if (!c.interpret) {
            burst(
                display, [&] { display.tap(key_f1); }, [&] { display.tap(key_space); }, c.gap_ms);
            add_outcome(row, outcome(p, "Что делать?", [&] { return look.card(p.grab(place0_area)); }),
                "a card was drawn", "the help window");
            return;
        }
        // Nine cards; the interpretation opens by itself and Enter closes it.
        draw_cards(p, draw_button, 9);
        close_interpretation(p);
        if (c.click)
            p.point_at(button_area);
        burst(
            display, [&] { c.click ? display.click() : display.tap(key_f7); }, [&] { display.tap(key_f3); }, c.gap_ms);
        add_outcome(row, outcome(p, "Интерпретация...", [&] { return look.marker(p.grab(place0_area)); }),
            "a new deal started", "the interpretation");
    }

}

// Checks 4 to 6: each try starts the program afresh.
void type_ahead(Display& display, std::string const& path, int tries, std::vector<Row>& rows)
{
    static Case const cases[] = {
        { "4 F7,F3 burst: new deal", true, false, 0 },
        { "4 click,F3 burst: new deal", true, true, 0 },
        { "5 F1,Space burst: card drawn", false, false, 0 },
        { "6 F7,F3 20 ms apart: new deal", true, false, 20 },
        { "6 F7,F3 100 ms apart: new deal", true, false, 100 },
        { "6 F1,Space 20 ms apart: drawn", false, false, 20 },
        { "6 F1,Space 100 ms apart: drawn", false, false, 100 },
    };
    for (Case const& c : cases) {
        if (!runs(c.check[0]))
            continue;
        rows.push_back({ .check = c.check, .frames_counted = false });
        Row& row = rows.back();
        for (int t = 1; t <= tries; ++t) {
            std::fprintf(stderr, "%s, try %d\n", c.check, t);
            try {
                type_ahead_try(display, path, c, row);
            } catch (Stuck const& e) {
                std::fprintf(stderr, "  left out: %s\n", e.what());
            }
        }
    }
}

}
