/*
 * Crops captures and compares captures of one region pixel by pixel; images compared must be the
 * same size.
 */
#include "bench/frame_watch/image_comparisons.h"

#include "bench/frame_watch/program_layout.h"

#include <cstddef>

namespace frame_watch {

Image crop(Image const& image, Rect r)
{
    Image part { r.width, r.height, {} };
    for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x)
            part.pixels.push_back(image.at(x, y));
    return part;
}

int differing_pixels(Image const& a, Image const& b, int columns)
{
    int count = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < columns; ++x)
            count += a.at(x, y) != b.at(x, y);
    return count;
}

bool table_shows(Image const& pile, Image const& rest)
{
    for (std::size_t i = 0; i < pile.pixels.size(); ++i)
        if (pile.pixels[i] == window_color && rest.pixels[i] != window_color)
            return true;
    return false;
}

}
