#pragma once

#include "runtime/FramePacer.h"
#include "runtime/Types.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QWidget;

namespace rt {
class Control;
class Form;
class Runtime;
}

namespace rt::qt {

class ActivationWait;
class Peer;
class PeerTable;

// The one road from the program to the screen: the only code that applies
// the program's changes to the widgets, or paints. It is also the one owner of
// the program's wake-ups for ticks and frames.
//
// Whatever the program does to its windows comes here as a request and waits:
// a property changed, a control brought to the front, a window made, shown,
// activated or unloaded, the focus moved. Everything that waits is applied
// together, so that the widgets only ever hold the program as it stood between
// two event procedures, or at a Refresh:
// - at a frame, between procedures and ticks, at most once per frame slot;
// - at a Refresh, which paints at once;
// - before a message box, which paints too;
// - before a menu opens, so that it shows its items as they stand.
// So a window that a procedure shows is first painted with everything that
// procedure did, its Form_Load and Form_Activate included.
//
// Ticks are served a frame slot at a time: one wake-up runs every tick due
// before the end of its slot, in due order, each reading its own due time on
// the run time's clock, and then shows the frame (FramePacer).
class Presenter : public QObject {
    Q_OBJECT
public:
    Presenter(Runtime&, PeerTable const&, ActivationWait&);

    // The run time's clock: the running tick's due time, else the real time.
    std::int64_t now_ms() const { return m_pacer.now_ms(); }
    // Milliseconds of the front end's steady clock, whatever tick runs.
    std::int64_t real_ms() const { return m_pacer.real_ms(); }

    // A window has been made: its widgets show its controls from the frame
    // that first applies it.
    void window_created(Form&);
    // A window has unloaded, its peers detached: its changes are dropped, and
    // its top-level widget goes from the screen at the next frame.
    void window_destroyed(Form const&, QWidget& window);
    void changed(Control&, Property);
    void restacked(Control&);
    void focus_moved(Form&, FocusReason);
    // The program has made a window the active one.
    void activated(Form&);

    // A Refresh: shows now, on the control's window, the program as it stands.
    void refresh(Control&);
    // Runs a modal loop (a message box) from inside an event procedure: the
    // windows show what the program did before it, and ticks go on meanwhile.
    void run_modal(std::function<void()> const&);
    // A menu is about to open, its click run: it shows its items as they stand.
    void menu_opening();
    // Applies and paints every change made so far, as a frame would: as the
    // event loop starts, and for tests, which read the widgets.
    void update_screen();

    // The earliest due time of the timers may have changed.
    void timers_changed();
    // The program has ended: no more ticks nor frames, and every window goes.
    void end_program();
    // The front end goes: no more ticks nor frames, and what waits is dropped.
    void stop();

    // Told after each window painted by a frame or a refresh, with the window.
    void set_frame_observer(std::function<void(QWidget&)> observer) { m_frame_observer = std::move(observer); }

private:
    struct FocusMove {
        Form* form;
        FocusReason reason;
    };
    // What waits to reach the widgets.
    struct Waiting {
        // Peers with changes marked, in the order of their first change.
        std::vector<Peer*> changed;
        std::vector<Control*> restacked;
        std::vector<FocusMove> focus_moves;
        // The program has activated a window; the one active when the
        // changes are applied counts.
        bool activation { false };
        // Top-level widgets of unloaded windows.
        std::vector<QPointer<QWidget>> closing;

        bool empty() const
        {
            return changed.empty() && restacked.empty() && focus_moves.empty() && !activation && closing.empty();
        }
    };

    bool waiting() const { return !m_waiting.empty(); }
    // Adds to what waits. The first request since the last frame decides when
    // the next one shows; a tick that asks more is followed by the end of its
    // wake-up anyway.
    template<class Add>
    void ask(Add&& add)
    {
        bool const first = !waiting();
        add();
        if (first && waiting())
            schedule_frame();
    }
    void serve_ticks();
    void arm_tick_timer();
    // At the end of a wake-up: shows the frame unless this slot has shown.
    void end_wake_up();
    void schedule_frame();
    // Applies and paints what waits.
    void show_now();
    // Applies what waits; the windows that changed.
    std::vector<QWidget*> apply_waiting();
    void apply_changes(Waiting const&, std::vector<QWidget*>& windows);
    void apply_restacks(std::vector<Control*> const& restacked, std::vector<QWidget*>& parents);
    void apply_windows(std::vector<Peer*> const& changed, std::vector<QWidget*>& windows);
    void apply_focus(std::vector<FocusMove> const&);
    void apply_activation();
    static void close_windows(std::vector<QPointer<QWidget>> const&);
    void paint(std::vector<QWidget*> const& windows);

    Runtime& m_runtime;
    PeerTable const& m_peers;
    ActivationWait& m_activation;
    QElapsedTimer m_clock;
    FramePacer m_pacer;
    QTimer m_tick_timer;
    std::optional<std::int64_t> m_armed_due;
    QTimer m_frame_timer;
    Waiting m_waiting;
    std::function<void(QWidget&)> m_frame_observer;
};

}
