/*
 * Applies the frame-slot rules of FrameTicks to a given real-time clock and remembers the slot in
 * which the last frame showed; m_shown_slot starts at -1, so the current slot counts as not shown
 * until frame_shown is called.
 */
#include "FramePacer.h"

#include "Timing.h"

#include <algorithm>
#include <utility>

namespace rt {

FramePacer::FramePacer(Clock real_now, double display_frame_ms)
    : m_real_now(std::move(real_now))
    , m_ticks(display_frame_ms)
{
}

double FramePacer::display_frame_ms(double refresh_rate_hz)
{
    bool const plausible
        = refresh_rate_hz >= timing::lowest_refresh_rate_hz && refresh_rate_hz <= timing::highest_refresh_rate_hz;
    // At 60 Hz a frame lasts 1000/60 ms; an implausible rate falls back to the default.
    return plausible ? 1000.0 / refresh_rate_hz : timing::default_frame_ms;
}

int FramePacer::serve_ticks(Runtime& runtime)
{
    return m_ticks.serve(runtime, [this] { return real_ms(); });
}

std::int64_t FramePacer::delay_until(std::int64_t due_ms) const
{
    return std::max<std::int64_t>(0, due_ms - real_ms());
}

void FramePacer::frame_shown() { m_shown_slot = m_ticks.slot_of(real_ms()); }

bool FramePacer::slot_shown() const { return m_ticks.slot_of(real_ms()) == m_shown_slot; }

std::optional<std::int64_t> FramePacer::frame_delay(std::optional<std::int64_t> next_tick_ms) const
{
    std::int64_t const now = real_ms();
    if (m_ticks.slot_of(now) != m_shown_slot)
        return 0;
    std::int64_t const next_slot = m_ticks.slot_end(now);
    // A tick due before the next slot ends wakes the program first, and its
    // wake-up sees to the frame, with that tick's changes in it.
    if (next_tick_ms && m_ticks.slot_of(std::max(*next_tick_ms, next_slot)) == m_ticks.slot_of(next_slot))
        return std::nullopt;
    // With 20 ms slots at 25 ms the next slot starts at 40: a tick due at 50 gives none, one due
    // at 65 gives 15.
    return next_slot - now;
}

}
