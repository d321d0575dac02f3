#include "bench/frame_watch/checks.h"

#include "bench/frame_watch/PlaceLook.h"
#include "bench/frame_watch/Program.h"
#include "bench/frame_watch/Stuck.h"
#include "bench/frame_watch/deal_steps.h"
#include "bench/frame_watch/image_comparisons.h"
#include "bench/frame_watch/keys.h"
#include "bench/frame_watch/program_layout.h"
#include "bench/frame_watch/timing.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace frame_watch {

namespace {

    // Checks 1 to 3 on one running program, started again after a try that
    // got stuck. `m_row` points at their nine rows.
    class ResetChecks {
    public:
        ResetChecks(Display& display, std::string const& path, Row* rows)
            : m_display(display)
            , m_path(path)
            , m_row(rows)
        {
        }

        // One try of 1 and 3: F3 from rest, and F2 at once.
        void f3_then_f2()
        {
            Program& p = program();
            f3_from_rest(p);
            f2_before_any_card(p);
        }
        // One try of 2: a deal with one card, and F2.
        void one_card()
        {
            Program& p = program();
            Image const draw_button = start_deal(p);
            Image const face = watch_draw(p, draw_button);
            watch_clear(p, face, draw_button);
        }
        void forget() { m_program.reset(); }

    private:
        Program& program()
        {
            if (!m_program) {
                m_program = std::make_unique<Program>(m_display, m_path);
                m_rest = m_program->settle(pile_area, 300);
                m_start_button = m_program->settle(button_area, 100);
                m_look.emplace(m_program->grab(place0_area));
            }
            return *m_program;
        }

        void f3_from_rest(Program& p)
        {
            must(p.grab(pile_area) == m_rest && p.grab(button_area) == m_start_button, "the table is not at rest");
            Watch const w1 = p.watch(
                { pile_area }, [&] { m_display.tap(key_f3); }, 150);
            m_row[0].add(w1, marks(w1, [&](std::size_t i) {
                return differing_pixels(w1.frames[i].images[0], m_rest, pile_still_columns) > 0;
            }));
        }

        void f2_before_any_card(Program& p)
        {
            Watch const w3 = p.watch(
                { pile_area, button_area }, [&] { m_display.tap(key_f2); }, 3000,
                [&](Watch const& w, double ms) {
                    return w.frames.back().images[1] == m_start_button && ms - w.frames.back().ms > 150;
                });
            must(w3.frames.back().images[0] == m_rest && w3.frames.back().images[1] == m_start_button,
                "the table is not at rest after the stopped deal");
            // The reset runs within one tick, and ends by giving the button
            // its "Начать сдачу": its frames are those from 5 ms before the
            // button first shows it. The pile's own motion shows a frame
            // every 20 ms, the last of it well before.
            std::size_t started = 1;
            while (!(w3.frames[started].images[1] == m_start_button))
                ++started;
            double const reset_ms = w3.frames[started].ms - 5;
            auto in_reset
                = [&](std::size_t i) { return w3.frames[i].ms >= reset_ms && !(w3.frames[i].images[0] == m_rest); };
            bool moved = false;
            for (std::size_t i = 1; i < started; ++i)
                moved = moved || !(w3.frames[i].images[0] == m_rest);
            Row* far_or_home = moved ? &m_row[4] : &m_row[6];
            far_or_home[0].add(w3, marks(w3, in_reset));
            far_or_home[1].add(w3,
                marks(w3, [&](std::size_t i) { return in_reset(i) && table_shows(w3.frames[i].images[0], m_rest); }));
        }

        // The draw itself, watched until the card has lain face up for 100
        // ms: the face never shows under the place's marker. Returns place 0
        // with the face.
        Image watch_draw(Program& p, Image const& draw_button)
        {
            Watch const wd = p.watch(
                { place0_area }, [&] { m_display.tap(key_space); }, 4000,
                [&](Watch const& w, double ms) {
                    Image const& now = w.frames.back().images[0];
                    return m_look->card(now) && !m_look->marker(now) && ms - w.frames.back().ms > 100;
                });
            must(wait_until([&] { return p.grab(button_area) == draw_button; }, 3000),
                "the button does not ask for a card again");
            Image const face = p.settle(place0_area, 50);
            m_row[8].add(wd, marks(wd, [&](std::size_t i) {
                Image const& place = wd.frames[i].images[0];
                return m_look->marker(place) && m_look->shows(place, face);
            }));
            return face;
        }

        // F2, watched until the table has rested for 100 ms, at least 300 ms.
        void watch_clear(Program& p, Image const& face, Image const& draw_button)
        {
            Watch const w2 = p.watch(
                { pile_area, place0_area, button_area }, [&] { m_display.tap(key_f2); }, 3000,
                [&](Watch const& w, double ms) {
                    auto const& now = w.frames.back();
                    return ms > 300 && ms - now.ms > 100 && now.images[0] == m_rest && m_look->marker(now.images[1]);
                });
            auto const& last = w2.frames.back().images;
            must(last[0] == m_rest && m_look->marker(last[1]), "the table is not at rest 3 s after F2");
            // The table begins to clear with the first change of place 0 or
            // of the button: before it, the pile may still be moving.
            std::size_t cleared = 1;
            while (cleared < w2.frames.size() && w2.frames[cleared].images[1] == face
                && w2.frames[cleared].images[2] == draw_button)
                ++cleared;
            m_row[1].add(
                w2, marks(w2, [&](std::size_t i) { return i >= cleared && !(w2.frames[i].images[0] == m_rest); }));
            m_row[2].add(w2, marks(w2, [&](std::size_t i) {
                auto const& place = w2.frames[i].images[1];
                return m_look->marker(place) && m_look->shows(place, face);
            }));
            m_row[3].add(
                w2, marks(w2, [&](std::size_t i) { return i >= cleared && w2.frames[i].images[2] == draw_button; }));
        }

        Display& m_display;
        std::string const& m_path;
        Row* m_row;
        std::unique_ptr<Program> m_program;
        std::optional<PlaceLook> m_look;
        Image m_rest, m_start_button;
    };

}

// Checks 1 to 3 on one running program. In each try of 1 and 3, F3 from rest
// and F2 at once: the table is reset when the pile's half pass ends, its
// moving back at one end of its course, so that no back leaves the stair
// within 150 ms of the next F3. The half passes end by turns far right, every
// back having crossed over (about 1.3 s after F2), and at home at once, the
// pile not having moved; each way counts `tries` times, so check 1 counts
// twice as many. Then the tries of 2, each a deal with one card and F2.
void watch_resets(Display& display, std::string const& path, int tries, std::vector<Row>& rows)
{
    std::size_t const first = rows.size();
    for (char const* check :
        { "1 F3 at rest: stair broken", "2 F2 one card: stair broken", "2 F2 one card: face+marker",
            "2 F2 one card: button still draws", "3 F2 no card, far: stair broken", "3 F2 no card, far: table shows",
            "3 F2 no card, home: stair broken", "3 F2 no card, home: table shows", "2 a draw: face+marker" })
        rows.push_back({ check });
    ResetChecks checks(display, path, &rows[first]);
    for (int t = 1; t <= 2 * tries; ++t) {
        std::fprintf(stderr, "checks 1 and 3, try %d\n", t);
        try {
            checks.f3_then_f2();
        } catch (Stuck const& e) {
            std::fprintf(stderr, "  left out: %s\n", e.what());
            checks.forget();
        }
    }
    for (int t = 1; t <= tries; ++t) {
        std::fprintf(stderr, "check 2, try %d\n", t);
        try {
            checks.one_card();
        } catch (Stuck const& e) {
            std::fprintf(stderr, "  left out: %s\n", e.what());
            checks.forget();
        }
    }
}

}
