#pragma once

#include <QPointer>
#include <QWidget>

#include <cstdint>

namespace rt::qt {

// The desktop reports a window active some time after it was asked to make it
// so, and may first report the activation of another window that was already
// on its way. Until the window asked for is reported active, such late reports
// of other windows are stale, for a while at most.
class ActivationWait {
public:
    void asked(QWidget& window, std::int64_t now_ms);
    // Whether the desktop's report that this window is active is stale; a
    // report that is not ends the wait.
    bool stale(QWidget const& reported, std::int64_t now_ms);

private:
    QPointer<QWidget> m_awaited;
    std::int64_t m_since { 0 };
};

}
