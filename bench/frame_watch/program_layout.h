#pragma once

#include "bench/frame_watch/Image.h"

#include <cstdint>

namespace frame_watch {

// The main window's background, where no control lies.
constexpr std::uint32_t window_color = 0x404888;
// A place's marker is a ring of this colour.
constexpr std::uint32_t marker_color = 0x00ffff;

// Rectangles of the main window's client area, in pixels (the window's
// definition gives twips, 15 to a pixel).
// The pile at rest: five groups of backs, each 2 px left of and below the one
// before, from (270, 16) to (349, 120), with a margin of the background.
constexpr Rect pile_area { 266, 12, 88, 112 };
// While the pile moves right, the moving back enters the area no further left
// than 317 px: left of that, only a group leaving whole changes the stair.
constexpr int pile_still_columns = 316 - pile_area.x;
constexpr Rect place0_area { 40, 136, 71, 96 };
// Place 0's marker, within place0_area.
constexpr Rect marker_in_place { 11, 12, 49, 73 };
constexpr Rect button_area { 128, 24, 89, 81 };
// The interpretation window's label, the reading, within the window.
constexpr Rect reading_in_window { 16, 40, 329, 185 };

}
