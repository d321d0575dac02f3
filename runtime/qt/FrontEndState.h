#pragma once

#include "ActivationWait.h"
#include "FormWindow.h"
#include "PeerTable.h"
#include "PictureCache.h"
#include "Presenter.h"
#include "QtFrontEnd.h"
#include "runtime/LocalClock.h"

#include <QApplication>

#include <memory>
#include <unordered_map>

class QKeyEvent;

namespace rt {

// Everything Qt of the front end, behind QtFrontEnd's own header: the
// application, the windows and their peers, and the Presenter, through which
// alone anything reaches the screen. The application-wide event filter turns
// the user's keys, focus moves and tool tips on the program's windows into
// the run time's input.
class QtFrontEnd::State : public QObject {
public:
    State(Runtime&, int& argc, char** argv);
    ~State() override;

    qt::Presenter& presenter() { return m_presenter; }
    double seconds_since_midnight() { return m_time_of_day.seconds_since_midnight(); }

    // Runs the event loop until the program ends or its last window has
    // unloaded; the exit code.
    int exec();
    // From now on the windows go at once, not with a frame: the front end is
    // going, the run time's windows unload as it does.
    void tear_down() { m_tearing_down = true; }

    void create(Form&);
    void destroy(Form&);
    qt::FormWindow* window_of(Form const&) const;
    QWidget* widget_of(Control const& control) const { return m_peers.widget_of(control); }

private:
    void connect_window(qt::FormWindow*);
    void window_activated(qt::FormWindow*);
    bool key_pressed(QWidget*, QKeyEvent*);
    bool eventFilter(QObject*, QEvent*) override;

    Runtime& m_runtime;
    // The program reads no command line: the toolkit is handed the program's
    // name alone, so that no option of its own (-reverse, -style ...) applies.
    int m_app_argc { 1 };
    char* m_app_argv[2];
    std::unique_ptr<QApplication> m_owned_app;
    LocalClock m_time_of_day;
    qt::ActivationWait m_activation;
    qt::PeerTable m_peers;
    qt::Presenter m_presenter { m_runtime, m_peers, m_activation };
    qt::PictureCache m_pictures;
    std::unordered_map<Form const*, qt::FormWindow*> m_forms;
    bool m_in_exec { false };
    bool m_tearing_down { false };
};

}
