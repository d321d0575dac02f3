#include "Presenter.h"

#include "ActivationWait.h"
#include "Covering.h"
#include "Peer.h"
#include "PeerTable.h"
#include "runtime/Control.h"
#include "runtime/Form.h"
#include "runtime/Runtime.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <chrono>

namespace rt::qt {

namespace {

    double screen_refresh_rate()
    {
        QScreen const* screen = QGuiApplication::primaryScreen();
        return screen ? screen->refreshRate() : 0.0;
    }

    template<class T>
    void add_once(std::vector<T*>& list, T* item)
    {
        if (item && !std::ranges::count(list, item))
            list.push_back(item);
    }

    bool shows_on_a_window(Control const& control)
    {
        return is_windowed(control.kind()) || is_graphical(control.kind());
    }

    Qt::FocusReason qt_focus_reason(FocusReason reason)
    {
        switch (reason) {
        case FocusReason::Keyboard:
            return Qt::TabFocusReason;
        case FocusReason::Mouse:
            return Qt::MouseFocusReason;
        case FocusReason::Program:
            break;
        }
        return Qt::OtherFocusReason;
    }

}

Presenter::Presenter(Runtime& runtime, PeerTable const& peers, ActivationWait& activation)
    : m_runtime(runtime)
    , m_peers(peers)
    , m_activation(activation)
    , m_pacer([this] { return m_clock.elapsed(); }, FramePacer::display_frame_ms(screen_refresh_rate()))
{
    m_clock.start();
    for (QTimer* timer : { &m_tick_timer, &m_frame_timer }) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&m_tick_timer, &QTimer::timeout, this, [this] { serve_ticks(); });
    connect(&m_frame_timer, &QTimer::timeout, this, [this] { show_now(); });
}

void Presenter::window_created(Form& form)
{
    // Every control's every property, and the whole stacking order: the
    // restack takes the controls from the front to the back.
    ask([&] {
        for (Control* control : form.controls()) {
            Peer* peer = m_peers.of(*control);
            if (!peer)
                continue;
            if (peer->mark_all())
                m_waiting.changed.push_back(peer);
            if (shows_on_a_window(*control))
                add_once(m_waiting.restacked, control);
        }
        if (Peer* window = m_peers.of(form.self()); window && window->mark_all())
            m_waiting.changed.push_back(window);
    });
}

void Presenter::window_destroyed(Form const& form, QWidget& window)
{
    std::erase_if(m_waiting.changed, [](Peer const* peer) { return !peer->control(); });
    std::erase_if(m_waiting.restacked, [&](Control const* control) { return &control->form() == &form; });
    std::erase_if(m_waiting.focus_moves, [&](FocusMove const& move) { return move.form == &form; });
    ask([&] { m_waiting.closing.emplace_back(&window); });
}

void Presenter::changed(Control& control, Property property)
{
    Peer* peer = m_peers.of(control);
    if (!peer)
        return;
    ask([&] {
        if (peer->mark(property))
            m_waiting.changed.push_back(peer);
    });
}

void Presenter::restacked(Control& control)
{
    if (m_peers.widget_of(control))
        ask([&] { add_once(m_waiting.restacked, &control); });
}

void Presenter::focus_moved(Form& form, FocusReason reason)
{
    ask([&] {
        std::erase_if(m_waiting.focus_moves, [&](FocusMove const& move) { return move.form == &form; });
        m_waiting.focus_moves.push_back({ &form, reason });
    });
}

// Only the window active when the changes are applied counts.
void Presenter::activated(Form&)
{
    ask([&] { m_waiting.activation = true; });
}

void Presenter::refresh(Control& control)
{
    // A window not shown has nothing to show yet (the main window resets its
    // table while it loads): its changes wait for the frame that shows it.
    QWidget* widget = m_peers.widget_of(control);
    if (!widget || !control.form().visible())
        return;
    std::vector<QWidget*> windows = apply_waiting();
    // Its own area repaints even when nothing in it changed.
    widget->update();
    add_once(windows, widget->window());
    paint(windows);
}

void Presenter::run_modal(std::function<void()> const& run)
{
    // The clock reads the real time while the loop runs.
    std::optional<std::int64_t> const presented = m_pacer.suspend();
    show_now();
    // Ticks go on in the modal loop. A tick's own procedure may have opened
    // it: the timer that fired for that tick is re-armed only when the
    // procedure returns, so arm it here.
    arm_tick_timer();
    run();
    m_pacer.resume(presented);
}

void Presenter::menu_opening() { show_now(); }

void Presenter::update_screen() { show_now(); }

void Presenter::show_now() { paint(apply_waiting()); }

// The controls first, then the windows, whose Visible comes last of their
// properties: a window shows with everything in it in place. The focus and
// the activation need the windows shown.
std::vector<QWidget*> Presenter::apply_waiting()
{
    m_frame_timer.stop();
    std::vector<QWidget*> windows;
    // No procedure runs while the widgets take the changes in, but the
    // desktop answers some at once (a window shown tells its frame, which
    // sizes its client area anew): that answer comes in the same frame.
    for (int round = 0; round < 3 && waiting(); ++round) {
        Waiting const taken = std::exchange(m_waiting, {});
        apply_changes(taken, windows);
        apply_windows(taken.changed, windows);
        apply_focus(taken.focus_moves);
        if (taken.activation)
            apply_activation();
        close_windows(taken.closing);
    }
    return windows;
}

void Presenter::apply_changes(Waiting const& taken, std::vector<QWidget*>& windows)
{
    std::vector<QWidget*> parents;
    for (Peer* peer : taken.changed) {
        Control const& control = *peer->control();
        if (control.kind() == Kind::Form)
            continue;
        peer->apply_pending();
        if (!shows_on_a_window(control))
            add_once(windows, m_peers.widget_of(control.form().self())); // a menu: its window's menu bar
        else if (QWidget const* widget = peer->widget())
            add_once(parents, widget->parentWidget());
    }
    apply_restacks(taken.restacked, parents);
    for (QWidget* parent : parents) {
        mark_covered_children(*parent);
        add_once(windows, parent->window());
    }
}

// Qt paints siblings in the order of its list of children. Each control that
// moved goes right under its nearest upper neighbour in the run time's order,
// taken from the front to the back: whatever lies above it is in order by
// then, and the others kept their order among themselves.
void Presenter::apply_restacks(std::vector<Control*> const& restacked, std::vector<QWidget*>& parents)
{
    std::vector<std::pair<Form*, Control const*>> containers;
    for (Control* control : restacked) {
        std::pair<Form*, Control const*> const container { &control->form(), control->container() };
        if (std::ranges::count(containers, container))
            continue;
        containers.push_back(container);
        std::vector<Control*> const order = container.first->stacking(container.second);
        QWidget* above = nullptr;
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            QWidget* widget = m_peers.widget_of(**it);
            if (!widget)
                continue;
            if (std::ranges::count(restacked, *it)) {
                above ? widget->stackUnder(above) : widget->raise();
                add_once(parents, widget->parentWidget());
            }
            above = widget;
        }
    }
}

// A window shown without a focused control gives the focus to its first
// control in tab order when it is activated, unless the program moves it
// elsewhere meanwhile; set before the toolkit would choose by its own chain.
void Presenter::apply_windows(std::vector<Peer*> const& changed, std::vector<QWidget*>& windows)
{
    for (Peer* peer : changed) {
        Control const& self = *peer->control();
        QWidget* window = self.kind() == Kind::Form ? peer->widget() : nullptr;
        if (!window)
            continue;
        bool const hidden = !window->isVisible();
        peer->apply_pending();
        if (!window->isVisible())
            continue;
        add_once(windows, window);
        if (hidden && !window->focusWidget()) {
            std::vector<Control*> const order = self.form().tab_order();
            if (QWidget* first = order.empty() ? nullptr : m_peers.widget_of(*order.front()))
                first->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
}

void Presenter::apply_focus(std::vector<FocusMove> const& moves)
{
    for (FocusMove const& move : moves) {
        Control* focused = move.form->focused();
        QWidget* widget = focused ? m_peers.widget_of(*focused) : nullptr;
        if (!widget)
            continue;
        // Qt marks a focus moved by Tab only while it handles the key itself;
        // the window draws focus frames from then on.
        if (move.reason == FocusReason::Keyboard)
            widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        widget->setFocus(qt_focus_reason(move.reason));
    }
}

void Presenter::apply_activation()
{
    Form* active = m_runtime.active_form();
    QWidget* window = active ? m_peers.widget_of(active->self()) : nullptr;
    if (!window || !window->isVisible())
        return;
    // The offscreen platform (tests) has no stacking of windows, and says so.
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        window->raise();
    if (window->isActiveWindow())
        return;
    m_activation.asked(*window, real_ms());
    window->activateWindow();
}

void Presenter::close_windows(std::vector<QPointer<QWidget>> const& closing)
{
    for (QPointer<QWidget> const& window : closing) {
        if (!window)
            continue;
        window->hide();
        window->deleteLater();
    }
}

// The windows paint what changed in this same wake-up, rather than in the
// next pass of the event loop: one pass and one flush to the display a frame.
void Presenter::paint(std::vector<QWidget*> const& windows)
{
    bool painted = false;
    for (QWidget* window : windows) {
        if (!window->isVisible())
            continue;
        QEvent update_request(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(window, &update_request);
        painted = true;
        if (m_frame_observer)
            m_frame_observer(*window);
    }
    if (!painted)
        return;
    m_pacer.frame_shown();
    // What was asked while this frame was applied waits for the next slot.
    if (waiting()) {
        m_frame_timer.stop();
        schedule_frame();
    }
}

void Presenter::serve_ticks()
{
    m_armed_due.reset();
    m_pacer.serve_ticks(m_runtime);
    if (!m_runtime.ended())
        arm_tick_timer();
    end_wake_up();
}

void Presenter::arm_tick_timer()
{
    std::optional<std::int64_t> const due = m_runtime.ended() ? std::nullopt : m_runtime.next_timer_due();
    if (!due) {
        m_tick_timer.stop();
        m_armed_due.reset();
        return;
    }
    // Enabling one timer among others often leaves the earliest due time as it
    // was: then the armed QTimer stays as it is.
    if (m_tick_timer.isActive() && m_armed_due == due)
        return;
    m_armed_due = due;
    m_tick_timer.start(std::chrono::milliseconds(m_pacer.delay_until(*due)));
}

void Presenter::end_wake_up()
{
    if (!waiting())
        return;
    if (!m_pacer.slot_shown())
        show_now();
    else
        schedule_frame();
}

void Presenter::schedule_frame()
{
    std::optional<std::int64_t> const delay = m_pacer.frame_delay(m_armed_due);
    if (!delay)
        m_frame_timer.stop();
    else if (!m_frame_timer.isActive())
        m_frame_timer.start(std::chrono::milliseconds(*delay));
}

void Presenter::timers_changed()
{
    arm_tick_timer();
    if (waiting())
        schedule_frame();
}

void Presenter::end_program()
{
    stop();
    // Hiding an open message box ends its own event loop too.
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->hide();
}

void Presenter::stop()
{
    m_tick_timer.stop();
    m_armed_due.reset();
    m_frame_timer.stop();
    for (QPointer<QWidget> const& window : std::exchange(m_waiting, {}).closing)
        delete window.data();
}

}
