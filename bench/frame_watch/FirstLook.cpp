/*
 * Finds the first frame of a watch whose capture of a place differs from frame 0 at a pixel the
 * main window leaves uncovered. It remembers how far it has looked, so repeated calls on a growing
 * watch scan each frame once.
 */
#include "bench/frame_watch/FirstLook.h"

#include <algorithm>
#include <stdexcept>

namespace frame_watch {

FirstLook::FirstLook(Rect place, Rect below)
{
    for (int y = 0; y < place.height; ++y)
        for (int x = 0; x < place.width; ++x) {
            int const sx = place.x + x, sy = place.y + y;
            // Keeps only pixels outside the main window's rectangle, as row-major indices into the
            // place's capture.
            if (sx < below.x || sx >= below.x + below.width || sy < below.y || sy >= below.y + below.height)
                m_bare.push_back(static_cast<std::size_t>(y * place.width + x));
        }
    if (m_bare.empty())
        throw std::runtime_error("the interpretation window lies wholly over the main window");
}

std::optional<std::size_t> FirstLook::in(Watch const& w)
{
    // Once a frame is found, the result stays fixed and later frames are never examined.
    for (; !m_found && m_looked < w.frames.size(); ++m_looked) {
        auto const& before = w.frames[0].images[0].pixels;
        auto const& now = w.frames[m_looked].images[0].pixels;
        if (std::any_of(m_bare.begin(), m_bare.end(), [&](std::size_t i) { return now[i] != before[i]; }))
            m_found = m_looked;
    }
    return m_found;
}

}
