#include "FrontEndState.h"

#include "ClickTracker.h"
#include "Conversion.h"
#include "PeerFactory.h"
#include "ShownToolTip.h"
#include "runtime/Form.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>

namespace rt {

using namespace qt;

namespace {

    // The program repaints small parts of one small window, 50 times a second
    // while something moves. Copied through the X connection, such a frame
    // costs the program about a third less processor time than handed over in
    // shared memory: for parts this small the copy is cheaper than the shared
    // segment's bookkeeping. A user's own setting of the variable stands.
    std::unique_ptr<QApplication> make_application(int& argc, char** argv)
    {
        if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
            qputenv("QT_XCB_NO_MITSHM", "1");
        return std::make_unique<QApplication>(argc, argv);
    }

}

// The form a top-level widget shows, while it is loaded.
static Form* form_of(QObject* window)
{
    auto const* form_window = qobject_cast<FormWindow*>(window);
    Control const* self = form_window ? form_window->control() : nullptr;
    return self ? &self->form() : nullptr;
}

QtFrontEnd::State::State(Runtime& runtime, int& argc, char** argv)
    : m_runtime(runtime)
    , m_app_argv { argc > 0 ? argv[0] : nullptr, nullptr }
    , m_owned_app(QApplication::instance() ? nullptr : make_application(m_app_argc, m_app_argv))
{
    // The run time decides when the program ends, not the last window closed.
    QApplication::setQuitOnLastWindowClosed(false);
    // The windows were laid out for MS Sans Serif; Liberation Sans has its
    // widths (those of Arial, near enough) and Cyrillic letters. Where Tahoma
    // and Comic Sans MS are missing, the wide DejaVu Sans would push the
    // dialogs' small print and longer texts past their labels; Liberation Sans
    // keeps them within.
    QStringList const sans { QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
        QStringLiteral("DejaVu Sans") };
    for (auto const* family : { "MS Sans Serif", "Tahoma", "Comic Sans MS" })
        QFont::insertSubstitutions(QString::fromLatin1(family), sans);
    qApp->installEventFilter(this);
}

QtFrontEnd::State::~State()
{
    qApp->removeEventFilter(this);
    m_presenter.stop();
    // The windows unloaded last are waiting for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (auto& [form, window] : m_forms)
        delete window;
    m_forms.clear();
    m_pictures.clear();
}

int QtFrontEnd::State::exec()
{
    if (m_runtime.ended() || m_forms.empty())
        return 0;
    // The startup window shows before the loop waits for anything: it is all
    // the program has done so far.
    m_presenter.update_screen();
    m_in_exec = true;
    int const code = QApplication::exec();
    m_in_exec = false;
    return code;
}

FormWindow* QtFrontEnd::State::window_of(Form const& form) const
{
    auto it = m_forms.find(&form);
    return it == m_forms.end() ? nullptr : it->second;
}

// The widgets are made here, and shown by the Presenter from the frame that
// first applies the window.
void QtFrontEnd::State::create(Form& form)
{
    auto* window = new FormWindow(form.self(), m_pictures);
    m_forms[&form] = window;
    m_peers.add(form.self(), *window);
    connect_window(window);
    for (Control* control : form.controls()) {
        Peer* peer = create_peer(*control, *window, m_peers, m_pictures, m_runtime);
        if (!peer)
            continue;
        m_peers.add(*control, *peer);
        // Connected after the menu's click: the program updates its items there.
        if (QMenu* items = peer->menu())
            QObject::connect(items, &QMenu::aboutToShow, &m_presenter, [this] { m_presenter.menu_opening(); });
    }
    m_presenter.window_created(form);
}

// Every connection looks the form up again: once the window has unloaded (its
// widgets are deleted later), a late signal finds nothing and does nothing.
void QtFrontEnd::State::connect_window(FormWindow* window)
{
    QObject::connect(window, &FormWindow::activated, window, [this, window] { window_activated(window); });
    QObject::connect(window, &FormWindow::close_requested, window, [this, window] {
        if (Form* f = form_of(window))
            m_runtime.close(*f);
    });
    QObject::connect(window, &FormWindow::state_changed, window, [this, window](WindowState state) {
        if (Form* f = form_of(window))
            m_runtime.window_state_changed(*f, state);
    });
    QObject::connect(window, &FormWindow::frame_measured, window, [this, window](float twips) {
        if (Form* f = form_of(window))
            m_runtime.frame_measured(*f, twips);
    });
    QObject::connect(window, &FormWindow::placed, window, [this, window](float left, float top) {
        if (Form* f = form_of(window))
            m_runtime.window_placed(*f, left, top);
    });
    QObject::connect(new ClickTracker(window->content()), &ClickTracker::clicked, window, [this, window] {
        if (Form* f = form_of(window))
            m_runtime.click_form(*f);
    });
}

void QtFrontEnd::State::destroy(Form& form)
{
    auto it = m_forms.find(&form);
    if (it == m_forms.end())
        return;
    FormWindow* window = it->second;
    m_forms.erase(it);
    for (Control* control : form.controls()) {
        if (Peer* peer = m_peers.of(*control))
            peer->detach();
    }
    window->detach();
    m_peers.remove(form);
    if (m_tearing_down) {
        delete window;
        return;
    }
    // It leaves the screen with the frame that shows what unloaded it.
    m_presenter.window_destroyed(form, *window);
    // With its last window gone, the program has nothing left to do.
    QTimer::singleShot(0, this, [this] {
        if (m_in_exec && m_forms.empty() && !m_runtime.ended())
            QCoreApplication::exit(0);
    });
}

void QtFrontEnd::State::window_activated(FormWindow* window)
{
    Form* form = form_of(window);
    if (!form || m_activation.stale(*window, m_presenter.real_ms()))
        return;
    m_runtime.activate(*form);
}

bool QtFrontEnd::State::key_pressed(QWidget* widget, QKeyEvent* event)
{
    Form* form = form_of(widget->window());
    if (!form)
        return false;
    // The run time decides which of its windows the key goes to. An unused
    // key travels up from the focused widget to its window and is offered to
    // the run time at each step; a key the run time does not use has changed
    // nothing, so offering it again is harmless.
    std::optional<KeyStroke> const stroke = key_stroke_of(*event);
    // A key the run time has no use for anywhere is still not the display
    // window's when the program has made another one active.
    bool const used = stroke ? m_runtime.key_press(*form, *stroke) : &m_runtime.key_window(*form) != form;
    if (used)
        event->accept();
    return used;
}

bool QtFrontEnd::State::eventFilter(QObject* object, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        // Qt shows the tip of the first widget, from the one under the mouse
        // up to its window, that has one.
        if (object->isWidgetType() && !static_cast<QWidget*>(object)->toolTip().isEmpty())
            tool_tip_shown(*static_cast<QWidget*>(object), static_cast<QHelpEvent*>(event)->globalPos());
        break;
    case QEvent::KeyPress:
        return object->isWidgetType() && key_pressed(static_cast<QWidget*>(object), static_cast<QKeyEvent*>(event));
    case QEvent::KeyRelease:
        // The release of a key that went to another window than the display's
        // must not finish what a press would have begun there (a button's
        // click on Space).
        if (Form* form = object->isWidgetType() ? form_of(static_cast<QWidget*>(object)->window()) : nullptr)
            return &m_runtime.key_window(*form) != form;
        break;
    case QEvent::FocusIn:
        // The user moved the focus (a click, or the desktop's choice when the
        // window was activated): the run time's idea of it follows.
        if (Control* control = object->isWidgetType() ? m_peers.control_of(*static_cast<QWidget*>(object)) : nullptr)
            m_runtime.focus(*control);
        break;
    default:
        break;
    }
    return false;
}

}
