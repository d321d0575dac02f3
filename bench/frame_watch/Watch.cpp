/*
 * Reads screen regions back in a tight loop around an action and keeps each distinct picture with
 * its time; it also waits for a region to stop changing. Every watch adds its captures and gaps to
 * `rate`.
 */
#include "bench/frame_watch/Watch.h"

#include "bench/frame_watch/CaptureRate.h"
#include "bench/frame_watch/Display.h"
#include "bench/frame_watch/timing.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace frame_watch {

Watch watch_screen(Display& display, std::vector<Rect> const& rects, std::function<void()> const& act, double after_ms,
    std::function<bool(Watch const&, double)> const& done)
{
    Watch w;
    auto const start = Clock::now();
    auto before = start;
    w.frames.push_back({ 0, display.grab(rects) });
    // Until 20 ms have passed, the frame before the key is captured again, so it is the latest
    // picture before `act`.
    while (ms_between(start, before = Clock::now()) < 20)
        w.frames.back().images = display.grab(rects);
    act();
    display.flush();
    auto const key_time = Clock::now();
    // That frame gets a negative time: how long before the key its last capture was taken.
    w.frames.back().ms = -ms_between(before, key_time);
    auto previous = key_time;
    for (;;) {
        auto const now = Clock::now();
        double const ms = ms_between(key_time, now);
        if (ms > after_ms || (done && done(w, ms)))
            break;
        auto images = display.grab(rects);
        rate.longest_gap_ms = std::max(rate.longest_gap_ms, ms_between(previous, now));
        rate.gaps_over_1ms += ms_between(previous, now) > 1;
        ++rate.captures;
        previous = now;
        // A capture equal to the last frame only adds to that frame's count, so neighbouring
        // frames always differ.
        if (images == w.frames.back().images)
            ++w.frames.back().captures;
        else
            w.frames.push_back({ ms, std::move(images) });
        while (ms_between(now, Clock::now()) < 0.3)
            std::this_thread::yield();
    }
    w.end_ms = ms_between(key_time, Clock::now());
    rate.busy_ms += w.end_ms;
    return w;
}

Image settle_screen(Display& display, Rect r, double quiet_ms, double timeout_ms)
{
    Image last = display.grab({ r })[0];
    auto since = Clock::now();
    auto const start = since;
    // The loop ends after quiet_ms with no change, or at timeout_ms regardless, so the image
    // returned may still be changing.
    while (ms_between(since, Clock::now()) < quiet_ms && ms_between(start, Clock::now()) < timeout_ms) {
        sleep_ms(2);
        Image now = display.grab({ r })[0];
        if (!(now == last)) {
            last = std::move(now);
            since = Clock::now();
        }
    }
    return last;
}

std::vector<bool> marks(Watch const& w, std::function<bool(std::size_t)> const& bad)
{
    std::vector<bool> result(w.frames.size(), false);
    for (std::size_t i = 1; i < w.frames.size(); ++i)
        result[i] = bad(i);
    return result;
}

}
