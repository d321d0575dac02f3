#pragma once

#include "bench/frame_watch/Row.h"

#include <string>
#include <vector>

namespace frame_watch {

// The table's rows for this window manager, `label`, on standard output, then
// a line on how fast the screen was read.
void print_report(std::vector<Row> const& rows, std::string const& label);

}
