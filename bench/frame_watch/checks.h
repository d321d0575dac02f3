#pragma once

#include "bench/frame_watch/Display.h"
#include "bench/frame_watch/Row.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace frame_watch {

// FRAME_WATCH_ONLY=46C runs checks 4, 6 and C only (1, 2 and 3 run together).
inline bool runs(char check)
{
    char const* only = std::getenv("FRAME_WATCH_ONLY");
    return !only || std::string(only).find(check) != std::string::npos;
}

// Each check runs the program at `path` for `tries` tries and adds its rows.
void watch_resets(Display& display, std::string const& path, int tries, std::vector<Row>& rows);
void type_ahead(Display& display, std::string const& path, int tries, std::vector<Row>& rows);
void tool_tip(Display& display, std::string const& path, int tries, std::vector<Row>& rows);
void watch_readings(Display& display, std::string const& path, int tries, std::vector<Row>& rows);

}
