/*
 * Remembers the window asked to be active and since when; reports for other windows are stale
 * while it stays visible within the settle time.
 */
#include "ActivationWait.h"

#include "runtime/Timing.h"

namespace rt::qt {

void ActivationWait::asked(QWidget& window, std::int64_t now_ms)
{
    m_awaited = &window;
    m_since = now_ms;
}

bool ActivationWait::stale(QWidget const& reported, std::int64_t now_ms)
{
    if (!m_awaited)
        return false;
    if (m_awaited != &reported && m_awaited->isVisible() && now_ms - m_since < timing::activation_settle_ms)
        return true;
    m_awaited.clear();
    return false;
}

}
