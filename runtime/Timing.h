#pragma once

#include <cstdint>

// Every timing rule of the run time itself, in one place. The program's own
// timer intervals are data of its window definitions.
namespace rt::timing {

// The display's frame where the screen does not say how often it refreshes,
// or says something implausible.
constexpr double default_refresh_rate_hz = 60.0;
constexpr double lowest_refresh_rate_hz = 20.0;
constexpr double highest_refresh_rate_hz = 500.0;
constexpr double default_frame_ms = 1000.0 / default_refresh_rate_hz;

// A frame slot lasts a whole number of the running timers' common step, but
// no longer than this many display frames: a longer slot shows too few frames
// for the evenness of each to make up for it.
constexpr double longest_slot_in_frames = 1.25;

// A timer that falls behind by up to this catches up, tick by tick; after a
// longer stall of the event loop its whole schedule shifts instead.
constexpr std::int64_t max_catch_up_ms = 50;

// The desktop may report another window active after the program has switched
// to one of its own, when that activation was already on its way: for this
// long such late reports are taken as stale.
constexpr std::int64_t activation_settle_ms = 1000;

}
