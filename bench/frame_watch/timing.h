/*
 * Time helpers on the steady clock: millisecond gaps as doubles, a sleep taking fractional
 * milliseconds, and a polling wait that retests a condition every 2 ms until it holds or time runs
 * out.
 */
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace frame_watch {

using Clock = std::chrono::steady_clock;

inline double ms_between(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

inline void sleep_ms(double ms) { std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(ms)); }

// Polls until `ok` holds, at most `timeout_ms`.
inline bool wait_until(std::function<bool()> const& ok, double timeout_ms)
{
    auto const start = Clock::now();
    while (!ok()) {
        // The condition is always tested once, even with a zero timeout; once the deadline has
        // passed, false comes back without a final test.
        if (ms_between(start, Clock::now()) > timeout_ms)
            return false;
        sleep_ms(2);
    }
    return true;
}

}
