/*
 * Folds each try of a check into its row's totals and reports the try on standard error.
 */
#include "bench/frame_watch/Row.h"

#include "bench/frame_watch/frame_dump.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace frame_watch {

void Row::add(Watch const& w, std::vector<bool> const& bad)
{
    ++tries;
    int frames = 0;
    double span = 0;
    for (std::size_t i = 0; i < w.frames.size(); ++i) {
        // `bad` needs one entry per frame. A run of bad frames adds up their durations, and a good
        // frame resets the run: bad frames lasting 3 ms and then 4 ms give a run of 7 ms.
        span = bad[i] ? span + w.lasted(i) : 0;
        frames += bad[i];
        seen_once += bad[i] && w.frames[i].captures == 1;
        longest_ms = std::max(longest_ms, span);
    }
    bad_frames += frames;
    bad_tries += frames > 0;
    if (char const* folder = std::getenv("FRAME_WATCH_DUMP"))
        dump_frames(folder, check, tries, w, bad);
    std::fprintf(stderr, "  %-34s %d bad frame(s)", check.c_str(), frames);
    for (std::size_t i = 0; i < w.frames.size(); ++i)
        if (bad[i])
            std::fprintf(stderr, " [at %.2f ms for %.2f ms]", w.frames[i].ms, w.lasted(i));
    std::fprintf(stderr, "\n");
}

void Row::add(bool wrong, char const* what)
{
    ++tries;
    // A key try is bad only through `wrong`, and its frame figures stay zero.
    bad_tries += wrong;
    std::fprintf(stderr, "  %-34s %s\n", check.c_str(), what);
}

}
