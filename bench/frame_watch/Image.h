#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace frame_watch {

struct Rect {
    int x, y, width, height;
};

// A capture of a rectangle of the screen.
struct Image {
    int width { 0 }, height { 0 };
    std::vector<std::uint32_t> pixels; // 0xRRGGBB
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
    bool operator==(Image const&) const = default;
};

}
