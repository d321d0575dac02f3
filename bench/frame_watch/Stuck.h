#pragma once

#include <stdexcept>

namespace frame_watch {

// A wait that did not end: the try is left out and the program started again.
struct Stuck : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline void must(bool ok, char const* what)
{
    if (!ok)
        throw Stuck(what);
}

}
