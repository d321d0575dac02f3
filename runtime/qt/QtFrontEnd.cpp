/*
 * Passes every call from the run time and from tests on to the State it owns, mostly to State's
 * presenter, which keeps the Qt widgets in step with the run time's forms and controls. The
 * constructor builds State with the run time and the command line, then gives the run time the
 * program folder. The destructor has State tear down first. A message box runs inside the
 * presenter's run_modal and sits over the active window only while that window is visible.
 * Quitting ends the program in the presenter, then stops every running Qt event loop.
 */
#include "QtFrontEnd.h"

#include "FrontEndState.h"
#include "MessageBox.h"
#include "runtime/Form.h"
#include "runtime/ProgramFolder.h"

#include <QApplication>

namespace rt {

using namespace qt;

QtFrontEnd::QtFrontEnd(int& argc, char** argv)
    : m_state(std::make_unique<State>(m_runtime, argc, argv))
{
    // Qt would hand the folder over as text, and a name that is not text in
    // the locale's encoding would come back empty.
    m_runtime.set_app_path(program_folder());
}

// tear_down runs in the body, before any member is destroyed; m_runtime, declared after m_state,
// is destroyed before it, so the run time's destructor can still reach State.
QtFrontEnd::~QtFrontEnd() { m_state->tear_down(); }

int QtFrontEnd::exec() { return m_state->exec(); }

QWidget* QtFrontEnd::widget_of(Control& control) const { return m_state->widget_of(control); }

QWidget* QtFrontEnd::window_of(Form& form) const { return m_state->window_of(form); }

void QtFrontEnd::update_screen() { m_state->presenter().update_screen(); }

void QtFrontEnd::set_frame_observer(std::function<void(QWidget&)> observer)
{
    m_state->presenter().set_frame_observer(std::move(observer));
}

void QtFrontEnd::form_created(Form& form) { m_state->create(form); }

void QtFrontEnd::form_destroyed(Form& form) { m_state->destroy(form); }

void QtFrontEnd::form_activated(Form& form) { m_state->presenter().activated(form); }

void QtFrontEnd::property_changed(Control& control, Property property)
{
    m_state->presenter().changed(control, property);
}

void QtFrontEnd::stacking_changed(Control& control) { m_state->presenter().restacked(control); }

void QtFrontEnd::focus_changed(Form& form, FocusReason reason) { m_state->presenter().focus_moved(form, reason); }

void QtFrontEnd::refresh(Control& control) { m_state->presenter().refresh(control); }

void QtFrontEnd::beep() { QApplication::beep(); }

void QtFrontEnd::message_box(std::string const& text, int flags, std::string const& title)
{
    m_state->presenter().run_modal([&] {
        // Over the active window, as the screen shows it by now.
        Form* active = m_runtime.active_form();
        // With no active form, or one without a window, the box gets no parent.
        FormWindow* window = active ? m_state->window_of(*active) : nullptr;
        // A window that is not visible yet is not used as the parent either; the box then shows on
        // its own.
        run_message_box(window && window->isVisible() ? window : nullptr, text, flags, title);
    });
}

std::int64_t QtFrontEnd::now_ms() { return m_state->presenter().now_ms(); }

double QtFrontEnd::seconds_since_midnight() { return m_state->seconds_since_midnight(); }

void QtFrontEnd::timers_changed() { m_state->presenter().timers_changed(); }

void QtFrontEnd::quit()
{
    // The presenter is told first, while the event loops still run.
    m_state->presenter().end_program();
    // exit() ends every loop that runs, the outermost included.
    QCoreApplication::exit(0);
}

}
