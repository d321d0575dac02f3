#pragma once

namespace frame_watch {

// How fast the screen was read, over the whole run.
struct CaptureRate {
    long captures { 0 };
    double busy_ms { 0 };
    double longest_gap_ms { 0 };
    long gaps_over_1ms { 0 };
};

// Every watch adds to it.
inline CaptureRate rate;

}
