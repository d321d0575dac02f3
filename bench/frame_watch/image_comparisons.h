#pragma once

#include "bench/frame_watch/Image.h"

namespace frame_watch {

// The part `r` of an image.
Image crop(Image const& image, Rect r);

// How many pixels differ between two captures of one region, in its first
// `columns` columns.
int differing_pixels(Image const& a, Image const& b, int columns);

// Whether the bare table shows where the pile at rest has a back.
bool table_shows(Image const& pile, Image const& rest);

}
