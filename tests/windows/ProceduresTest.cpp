#include "WindowsFixture.h"

#include <map>
#include <string>

namespace {

// What the user or the clock acts on: a timer, a command button, and a menu
// or menu item that is no separator and holds no items of its own.
bool runs_a_procedure(rt::Form const& window, rt::Control const& control)
{
    switch (control.kind()) {
    case rt::Kind::Timer:
    case rt::Kind::CommandButton:
        return true;
    case rt::Kind::Menu:
    case rt::Kind::MenuItem:
        return control.caption() != "-" && window.menu_items(&control).empty();
    default:
        return false;
    }
}

std::string full_name(rt::Control const& control)
{
    std::string name = control.form().name();
    name.append(".").append(control.name());
    if (control.index() >= 0)
        name.append("(").append(std::to_string(control.index())).append(")");
    return name;
}

// Every such control of the window lies on a line of the window's table, for
// the event of its kind, and that event runs something once the window is
// built. A window without a table has no such control.
template<class W>
void expect_every_procedure_bound(W& window)
{
    std::map<rt::Control const*, rt::Event> table;
    if constexpr (requires { W::procedures(); }) {
        for (auto const& line : W::procedures()) {
            for (rt::Control const* control : line.controls(window))
                table.emplace(control, line.event);
        }
    }
    for (rt::Control const* control : window.controls()) {
        if (!runs_a_procedure(window, *control))
            continue;
        auto const line = table.find(control);
        if (line == table.end()) {
            ADD_FAILURE() << full_name(*control) << " has no procedure in its window's table";
            continue;
        }
        bool const timer = control->kind() == rt::Kind::Timer;
        EXPECT_EQ(line->second, timer ? rt::Event::Timer : rt::Event::Click) << full_name(*control);
        EXPECT_TRUE(timer ? bool(control->on_timer) : bool(control->on_click))
            << full_name(*control) << " runs nothing";
    }
}

}

TEST_F(WindowsTest, EveryTimerButtonAndMenuCommandRunsAProcedure)
{
    start_as_man();
    h->runtime().dispatch([this] {
        auto& runtime = h->runtime();
        expect_every_procedure_bound(runtime.form<SexForm>());
        expect_every_procedure_bound(runtime.form<MirvaneFRM>());
        expect_every_procedure_bound(runtime.form<ViewFRM>());
        expect_every_procedure_bound(runtime.form<HelpFRM>());
        expect_every_procedure_bound(runtime.form<AboutFRM>());
    });
}
