#pragma once

#include "FrameTicks.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace rt {

class Runtime;

// The pace of a front end that shows at most once per display frame: when it
// wakes for ticks, what a wake-up serves, and when the frame that shows the
// program's changes is due. Plain rules on the clock it is given (the steady
// clock, or a test's own), apart from any toolkit.
//
// Time is cut into frame slots (FrameTicks). A frame shows at most once per
// slot: changes made while the slot has not shown yet show at once (at the end
// of the wake-up, or at the next pass of the event loop); changes made after
// it wait for the next slot, and for the wake-up of the tick due in that slot
// when there is one, so that the frame comes with that tick's changes.
class FramePacer {
public:
    using Clock = std::function<std::int64_t()>;

    FramePacer(Clock real_now, double display_frame_ms);

    // The display's frame for a screen that reports this refresh rate, in Hz,
    // where the rate is plausible.
    static double display_frame_ms(double refresh_rate_hz);

    std::int64_t real_ms() const { return m_real_now(); }
    // The run time's clock: the running tick's due time, else the real time.
    std::int64_t now_ms() const { return m_ticks.presented().value_or(real_ms()); }

    // A wake-up for ticks: runs every tick due before the end of the slot the
    // real time falls in, in due order; the number run.
    int serve_ticks(Runtime&);
    // How long until the tick due at due_ms: 0 when it is due already.
    std::int64_t delay_until(std::int64_t due_ms) const;
    // For a modal wait in the middle of a tick (a message box): the clock
    // reads the real time meanwhile. Returns what it presented before.
    std::optional<std::int64_t> suspend() { return m_ticks.suspend(); }
    void resume(std::optional<std::int64_t> presented) { m_ticks.resume(presented); }

    // A frame has shown: the rest of this slot shows no other.
    void frame_shown();
    bool slot_shown() const;
    // In how many ms the frame for changes that wait now is due: 0 while this
    // slot has not shown, else at the next slot; none when the tick due at
    // next_tick_ms wakes the program before the next slot ends, since that
    // wake-up sees to the frame.
    std::optional<std::int64_t> frame_delay(std::optional<std::int64_t> next_tick_ms) const;

private:
    Clock m_real_now;
    FrameTicks m_ticks;
    std::int64_t m_shown_slot { -1 };
};

}
