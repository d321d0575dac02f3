#pragma once

#include "runtime/Control.h"
#include "runtime/Types.h"

#include <cstdint>
#include <utility>

class QMenu;
class QWidget;

namespace rt::qt {

// What shows one control of the Qt front end: a widget, a menu entry or a
// window. The run time keeps every property; the peer reads them from its
// control when told which one changed. Changes are marked first and applied
// later, each changed property once, however often it changed meanwhile.
//
// A peer knows its control until the control's window unloads (detach): a
// signal that arrives after the unload finds no control and does nothing.
class Peer {
public:
    explicit Peer(Control& control)
        : m_control(&control)
    {
    }
    virtual ~Peer() = default;

    Control* control() const { return m_control; }
    void detach() { m_control = nullptr; }

    // What shows the control: nullptr for a menu item.
    virtual QWidget* widget() const = 0;
    // Where the controls inside this one go: a picture box's surface.
    virtual QWidget* content() const { return nullptr; }
    // Where the items of a menu go.
    virtual QMenu* menu() const { return nullptr; }

    // Shows the control's current value of this property.
    virtual void apply(Property) = 0;

    // Remembers a change; true when nothing was pending before, so that the
    // caller queues the peer once.
    bool mark(Property property) { return std::exchange(m_pending, m_pending | bit(property)) == 0; }
    // Remembers every property, as a new peer must show them all.
    bool mark_all() { return std::exchange(m_pending, ~0u) == 0; }
    // Applies every remembered change once, in the order of Property.
    void apply_pending()
    {
        std::uint32_t const changes = std::exchange(m_pending, 0);
        for (int p = 0; p <= static_cast<int>(last_property); ++p) {
            if (changes & (1u << p))
                apply(static_cast<Property>(p));
        }
    }

private:
    static std::uint32_t bit(Property property) { return 1u << static_cast<int>(property); }
    static_assert(static_cast<int>(last_property) < 32, "every property needs a bit of the mark");

    Control* m_control;
    std::uint32_t m_pending { 0 };
};

}
