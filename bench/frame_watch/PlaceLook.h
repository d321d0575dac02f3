#pragma once

#include "bench/frame_watch/Image.h"

#include <cstddef>
#include <vector>

namespace frame_watch {

// What place 0 shows, told from its pixels against the empty place, where the
// marker's ring is the only cyan.
struct PlaceLook {
    Image empty;
    std::vector<std::size_t> ring; // the marker's ring
    std::vector<std::size_t> outside; // the place well outside the marker

    explicit PlaceLook(Image empty_place);

    static double share_equal(Image const& a, Image const& b, std::vector<std::size_t> const& mask);
    bool marker(Image const& place) const { return share_equal(place, empty, ring) > 0.9; }
    // A card lies on the place: a back that has landed, or a face.
    bool card(Image const& place) const { return share_equal(place, empty, outside) < 0.5; }
    bool shows(Image const& place, Image const& face) const { return share_equal(place, face, outside) > 0.9; }
};

}
