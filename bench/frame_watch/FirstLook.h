#pragma once

#include "bench/frame_watch/Image.h"
#include "bench/frame_watch/Watch.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace frame_watch {

// When a window first shows in a watch of its place: at the first capture that
// differs from the one before the key in the part of the place that the main
// window does not cover. Until the window paints, its place keeps what lay
// there, and the main window may have changed below it just before.
class FirstLook {
public:
    FirstLook(Rect place, Rect below);

    // Looks through the frames not looked at yet.
    std::optional<std::size_t> in(Watch const& w);

private:
    std::vector<std::size_t> m_bare; // the place's pixels outside the main window
    std::size_t m_looked { 1 };
    std::optional<std::size_t> m_found;
};

}
