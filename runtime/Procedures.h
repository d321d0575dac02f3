#pragma once

#include "Form.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

namespace rt {

// The event of a control that runs an event procedure.
enum class Event { Click, Timer };

// One line of a window's table of event procedures: a control of the window
// (or a control array), its event, and what binds the window's procedure to it.
template<class W>
struct Procedure {
    std::variant<Control W::*, ControlArray W::*> control;
    Event event;
    std::function<void(W&)> bind;

    // The controls of a window that the line covers: the control, or every
    // element of the array.
    std::vector<Control*> controls(W& window) const
    {
        if (auto const* one = std::get_if<Control W::*>(&control))
            return { &(window.*(*one)) };
        return (window.*std::get<ControlArray W::*>(control)).elements();
    }
};

// A window's procedures, bound all together as the window is built.
template<class W>
using Procedures = std::vector<Procedure<W>>;

// Clicking the control (a button or a menu item) runs the procedure.
template<class W>
Procedure<W> on_click(std::type_identity_t<Control W::*> control, void (W::*procedure)())
{
    return { control, Event::Click, [control, procedure](W& window) {
                (window.*control).on_click = [&window, procedure] { (window.*procedure)(); };
            } };
}

// Clicking any element of the array runs the procedure with the element's index.
template<class W>
Procedure<W> on_click(std::type_identity_t<ControlArray W::*> array, void (W::*procedure)(std::int16_t))
{
    return { array, Event::Click, [array, procedure](W& window) {
                (window.*array).on_click([&window, procedure](int index) {
                    (window.*procedure)(static_cast<std::int16_t>(index));
                });
            } };
}

// Every tick of the timer runs the procedure.
template<class W>
Procedure<W> on_timer(std::type_identity_t<Control W::*> timer, void (W::*procedure)())
{
    return { timer, Event::Timer,
        [timer, procedure](W& window) { (window.*timer).on_timer = [&window, procedure] { (window.*procedure)(); }; } };
}

// Binds every procedure of the table to its control.
template<class W>
void bind_procedures(W& window, Procedures<W> const& procedures)
{
    for (auto const& procedure : procedures)
        procedure.bind(window);
}

}
