#pragma once

#include "bench/frame_watch/Watch.h"

#include <string>
#include <vector>

namespace frame_watch {

// One line of the table.
struct Row {
    std::string check;
    int tries { 0 }, bad_tries { 0 }, bad_frames { 0 };
    // Bad frames that a single capture saw: perhaps a frame caught while the
    // program's flush to the display was under way, not one it had.
    int seen_once { 0 };
    double longest_ms { 0 };
    bool frames_counted { true }; // or outcomes of keys

    // One try of a frame check; `bad` marks the frames of `w` that are wrong.
    void add(Watch const& w, std::vector<bool> const& bad);
    // One try of a key check.
    void add(bool wrong, char const* what);
};

}
