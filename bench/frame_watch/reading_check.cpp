#include "bench/frame_watch/checks.h"

#include "bench/frame_watch/FirstLook.h"
#include "bench/frame_watch/Program.h"
#include "bench/frame_watch/Stuck.h"
#include "bench/frame_watch/deal_steps.h"
#include "bench/frame_watch/image_comparisons.h"
#include "bench/frame_watch/keys.h"
#include "bench/frame_watch/program_layout.h"
#include "bench/frame_watch/timing.h"

#include <cstdio>
#include <memory>

namespace frame_watch {

namespace {

    // Check 7 on one running program, started again after a try that got
    // stuck. `m_row` points at its two rows.
    class ReadingCheck {
    public:
        ReadingCheck(Display& display, std::string const& path, Row* rows)
            : m_display(display)
            , m_path(path)
            , m_row(rows)
        {
        }

        // One deal, its ninth draw watched.
        void one_deal()
        {
            Program& p = program();
            Image const draw_button = start_deal(p);
            draw_cards(p, draw_button, 8);
            must(wait_until([&] { return p.grab(button_area) == draw_button; }, 4000),
                "the button does not ask for the ninth card");
            FirstLook look(m_place, p.outer());
            Watch const w = watch_screen(
                m_display, { m_place }, [&] { m_display.tap(key_space); }, 10000,
                [&](Watch const& w, double ms) {
                    auto const at = look.in(w);
                    return at && ms - w.frames[*at].ms > 300;
                });
            auto const shown_at = look.in(w);
            must(shown_at.has_value(), "the interpretation did not come up in its place");
            Image const final_look = settle_screen(m_display, m_place, 100);
            must_be_where_it_was(p);
            count(w, *shown_at, final_look);
            close_interpretation(p);
        }
        void forget() { m_program.reset(); }

    private:
        // The program, and after a first deal, not counted, the window's
        // place and a reading.
        Program& program()
        {
            if (!m_program) {
                m_program = std::make_unique<Program>(m_display, m_path);
                draw_cards(*m_program, start_deal(*m_program), 9);
                m_window = m_program->wait_window("Интерпретация...", 0);
                m_place = { m_window.x, m_window.y, m_window.width, m_window.height };
                m_last_reading = crop(settle_screen(m_display, m_place, 300), reading_in_window);
                close_interpretation(*m_program);
            }
            return *m_program;
        }

        void must_be_where_it_was(Program& p)
        {
            auto const now = p.wait_window("Интерпретация...", 0);
            must(now.id == m_window.id && now.x == m_window.x && now.y == m_window.y && now.width == m_window.width
                    && now.height == m_window.height,
                "the interpretation came up elsewhere");
        }

        // From the frame `shown_at` on, every frame is the final look, and
        // the label never reads the deal before's reading (told apart only
        // when the two readings differ).
        void count(Watch const& w, std::size_t shown_at, Image const& final_look)
        {
            Image const reading = crop(final_look, reading_in_window);
            bool const same = reading == m_last_reading;
            if (same)
                std::fprintf(stderr, "  the same reading as the deal before\n");
            m_row[0].add(
                w, marks(w, [&](std::size_t i) { return i >= shown_at && !(w.frames[i].images[0] == final_look); }));
            m_row[1].add(w, marks(w, [&](std::size_t i) {
                return !same && i >= shown_at && crop(w.frames[i].images[0], reading_in_window) == m_last_reading;
            }));
            m_last_reading = reading;
        }

        Display& m_display;
        std::string const& m_path;
        Row* m_row;
        std::unique_ptr<Program> m_program;
        Display::Window m_window {};
        Rect m_place {};
        Image m_last_reading;
    };

}

// Check 7 on one running program, deal after deal: from the ninth draw, the
// interpretation window's place is watched until 300 ms after the window
// first shows there; then its settled picture is the final one. From its
// first look on, every frame must be the final one, and the label must never
// show the reading of the deal before. A first deal, not counted, gives the
// window's place and a reading; Enter closes the window, F3 starts the next.
void watch_readings(Display& display, std::string const& path, int tries, std::vector<Row>& rows)
{
    std::size_t const first = rows.size();
    rows.push_back({ "7 interpretation: not final look" });
    rows.push_back({ "7 interpretation: the last reading" });
    ReadingCheck check(display, path, &rows[first]);
    for (int t = 1; t <= tries; ++t) {
        std::fprintf(stderr, "check 7, try %d\n", t);
        try {
            check.one_deal();
        } catch (Stuck const& e) {
            std::fprintf(stderr, "  left out: %s\n", e.what());
            check.forget();
        }
    }
}

}
