#pragma once

#include "bench/frame_watch/Watch.h"

#include <string>
#include <vector>

namespace frame_watch {

// With FRAME_WATCH_DUMP set to a folder, every bad frame is written there, a
// PPM picture per watched region, to be looked at: the frames of `w` that
// `bad` marks, named after the check, its try and the region.
void dump_frames(
    std::string const& folder, std::string const& check, int try_number, Watch const& w, std::vector<bool> const& bad);

}
