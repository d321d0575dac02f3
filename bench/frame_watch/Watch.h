#pragma once

#include "bench/frame_watch/Image.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace frame_watch {

class Display;

// Every distinct capture of the watched regions around one key, with its time
// in ms from the moment the key went out; the first is the last one before.
struct Watch {
    struct Frame {
        double ms;
        std::vector<Image> images;
        int captures { 1 }; // in a row that showed it
    };
    std::vector<Frame> frames;
    double end_ms { 0 };

    // How long frame i showed: until the next capture that differed.
    double lasted(std::size_t i) const { return (i + 1 < frames.size() ? frames[i + 1].ms : end_ms) - frames[i].ms; }
};

// Captures `rects` (screen coordinates) for 20 ms, carries out `act` (the key
// burst), then captures as fast as the display answers, a capture at most
// every 0.3 ms, until `after_ms` have passed or `done` holds.
Watch watch_screen(Display& display, std::vector<Rect> const& rects, std::function<void()> const& act, double after_ms,
    std::function<bool(Watch const&, double)> const& done = {});

// The rectangle of the screen once it has not changed for `quiet_ms`.
Image settle_screen(Display& display, Rect r, double quiet_ms, double timeout_ms = 5000);

// The frames of `w` that `bad` marks, the one before the key never.
std::vector<bool> marks(Watch const& w, std::function<bool(std::size_t)> const& bad);

}
