#pragma once

#include <QPixmap>
#include <QWidget>

namespace rt::qt {

namespace detail {

    template<class T>
    bool same(T const& a, T const& b)
    {
        return a == b;
    }

    // The same picture, shared: pixmaps compare by their cache keys, not by
    // their pixels.
    inline bool same(QPixmap const& a, QPixmap const& b) { return a.cacheKey() == b.cacheKey(); }

}

// The setter of every value a widget paints: compares, stores and has the
// widget painted again, only when the value changed. Whether it did, for what
// else follows from the value.
template<class T>
bool repaint_on_change(QWidget& widget, T& stored, T const& value)
{
    if (detail::same(stored, value))
        return false;
    stored = value;
    widget.update();
    return true;
}

}
