/*
 * Writes a watch's bad frames as binary PPM files, one file for each region of each bad frame.
 */
#include "bench/frame_watch/frame_dump.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>

namespace frame_watch {

namespace {

    // A capture as a PPM picture.
    void write_ppm(std::string const& file, Image const& image)
    {
        std::FILE* f = std::fopen(file.c_str(), "wb");
        // A file that cannot be opened is skipped, and the check goes on.
        if (!f)
            return;
        std::fprintf(f, "P6\n%d %d\n255\n", image.width, image.height);
        for (std::uint32_t p : image.pixels) {
            // The low 24 bits of each pixel give red, green and blue, eight bits each, from the
            // top down.
            unsigned char rgb[3] = { static_cast<unsigned char>(p >> 16), static_cast<unsigned char>(p >> 8),
                static_cast<unsigned char>(p) };
            std::fwrite(rgb, 1, 3, f);
        }
        std::fclose(f);
    }

}

void dump_frames(
    std::string const& folder, std::string const& check, int try_number, Watch const& w, std::vector<bool> const& bad)
{
    std::string name = check;
    // Characters other than letters and digits become underscores: check "2 F2 one card:
    // face+marker", try 3, frame 5 gives 2_F2_one_card__face_marker-try3-5-region0.ppm.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    for (std::size_t i = 0; i < w.frames.size(); ++i)
        for (std::size_t r = 0; bad[i] && r < w.frames[i].images.size(); ++r)
            write_ppm(folder + "/" + name + "-try" + std::to_string(try_number) + "-" + std::to_string(i) + "-region"
                    + std::to_string(r) + ".ppm",
                w.frames[i].images[r]);
}

}
