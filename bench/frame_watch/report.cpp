/*
 * Prints the rows as a fixed-width table on standard output, then one line from the shared capture
 * rate.
 */
#include "bench/frame_watch/report.h"

#include "bench/frame_watch/CaptureRate.h"

#include <algorithm>
#include <cstdio>

namespace frame_watch {

void print_report(std::vector<Row> const& rows, std::string const& label)
{
    for (Row const& row : rows) {
        // Rows of key checks show dashes for the three frame figures.
        if (row.frames_counted)
            std::printf("%-36s %-4s %5d %9d %10d %9d %10.2f\n", row.check.c_str(), label.c_str(), row.tries,
                row.bad_tries, row.bad_frames, row.seen_once, row.longest_ms);
        else
            std::printf("%-36s %-4s %5d %9d %10s %9s %10s\n", row.check.c_str(), label.c_str(), row.tries,
                row.bad_tries, "-", "-", "-");
    }
    // The max with 1 keeps the time per capture from dividing by zero when nothing was captured.
    std::printf("# %s: %ld captures in %.0f ms watched, one every %.2f ms; %ld gaps over 1 ms, the longest %.1f ms\n",
        label.c_str(), rate.captures, rate.busy_ms, rate.busy_ms / static_cast<double>(std::max(1L, rate.captures)),
        rate.gaps_over_1ms, rate.longest_gap_ms);
}

}
