/*
 * Sorts the empty place's pixels once into the marker's cyan ring and a region more than two
 * pixels clear of the marker's rectangle. Later captures are then judged by the share of those
 * pixels that match.
 */
#include "bench/frame_watch/PlaceLook.h"

#include "bench/frame_watch/program_layout.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace frame_watch {

PlaceLook::PlaceLook(Image empty_place)
    : empty(std::move(empty_place))
{
    for (int y = 0; y < empty.height; ++y)
        for (int x = 0; x < empty.width; ++x) {
            auto const i = static_cast<std::size_t>(y * empty.width + x);
            Rect const m = marker_in_place;
            if (empty.pixels[i] == marker_color)
                ring.push_back(i);
            else if (x < m.x - 2 || x >= m.x + m.width + 2 || y < m.y - 2 || y >= m.y + m.height + 2)
                outside.push_back(i);
        }
    if (ring.size() < 100)
        throw std::runtime_error("place 0 shows no marker");
}

double PlaceLook::share_equal(Image const& a, Image const& b, std::vector<std::size_t> const& mask)
{
    auto const same
        = std::count_if(mask.begin(), mask.end(), [&](std::size_t i) { return a.pixels[i] == b.pixels[i]; });
    return static_cast<double>(same) / static_cast<double>(mask.size());
}

}
