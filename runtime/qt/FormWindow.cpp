#include "FormWindow.h"

#include "Conversion.h"
#include "PictureCache.h"
#include "Surface.h"
#include "WidgetPeer.h"
#include "runtime/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

#include <cstdlib>

#include <xcb/xcb.h>

namespace rt::qt {

namespace {

    // The atom of _NET_FRAME_EXTENTS, in which a window manager writes how wide
    // the frame it draws around a window is; none when the windows are not on X.
    std::uint32_t frame_extents_atom()
    {
        auto const* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
        if (!connection)
            return XCB_NONE;
        char const name[] = "_NET_FRAME_EXTENTS";
        xcb_intern_atom_reply_t* reply
            = xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
        std::uint32_t const atom = reply ? reply->atom : XCB_NONE;
        std::free(reply);
        return atom;
    }

}

FormWindow::FormWindow(Control& self, PictureCache& pictures)
    : Peer(self)
    , m_surface(new Surface(this))
    , m_pictures(pictures)
    , m_frame_extents(frame_extents_atom())
{
    setCentralWidget(m_surface);
    // The window follows the client area's fixed size (plus the menu bar).
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setContextMenuPolicy(Qt::NoContextMenu);
    if (self.form().has_menu_bar())
        menuBar()->setNativeMenuBar(false); // in the window, where its height is part of the frame
    set_frame(self);
}

QWidget* FormWindow::widget() const { return const_cast<FormWindow*>(this); }

QWidget* FormWindow::content() const { return m_surface; }

// What the window's definition fixes once and for all.
void FormWindow::set_frame(Control const& self)
{
    Qt::WindowFlags flags;
    switch (self.properties().border_style) {
    case BorderStyle::None:
        flags = Qt::Window | Qt::FramelessWindowHint;
        break;
    case BorderStyle::FixedToolWindow:
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case BorderStyle::FixedSingle:
        flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint;
        if (self.properties().min_button)
            flags |= Qt::WindowMinimizeButtonHint;
        if (self.properties().max_button)
            flags |= Qt::WindowMaximizeButtonHint;
        break;
    }
    setWindowFlags(flags);
    if (QPixmap const& icon = m_pictures.get(self.properties().icon); !icon.isNull())
        setWindowIcon(QIcon(icon));
}

void FormWindow::apply(Property property)
{
    Control const* self = control();
    if (!self)
        return;
    Form const& form = self->form();
    switch (property) {
    case Property::Caption:
        setWindowTitle(to_qstring(self->caption()));
        break;
    case Property::Enabled:
        m_surface->setEnabled(self->enabled());
        if (form.has_menu_bar())
            menuBar()->setEnabled(self->enabled());
        break;
    case Property::Visible:
        self->visible() ? show_window() : hide();
        break;
    case Property::Geometry:
        apply_geometry();
        break;
    case Property::Picture:
        m_surface->set_picture(m_pictures.get(self->picture()));
        break;
    case Property::BackColor:
        set_palette_color(*m_surface, QPalette::Window, to_qcolor(self->properties().back_color));
        break;
    case Property::MousePointer:
        apply_cursor(*this, *self, m_pictures);
        break;
    case Property::WindowState:
        apply_window_state();
        break;
    default:
        break;
    }
}

void FormWindow::apply_geometry()
{
    fit_client_area();
    // Left and Top are the outer frame's.
    QPoint const outer(to_pixels(control()->left()), to_pixels(control()->top()));
    if (outer == m_desktop_place)
        return;
    m_desktop_place.reset();
    if (!isVisible()) {
        move(outer);
        return;
    }
    // On screen the client area goes inside the frame as the window manager
    // last told it: move() would go by the frame Qt last saw when the window
    // moved or resized, which a frame drawn later does not change.
    QMargins const frame = frame_margins();
    setGeometry(QRect(outer + QPoint(frame.left(), frame.top()), size()));
}

QMargins FormWindow::frame_margins() const
{
    QWindow const* handle = windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

// The outer height is the run time's; the client area gets what the frame
// leaves of it. A window manager says how wide its decoration is only once it
// has framed the window, and may say it again later: the frame is measured
// when the window is shown, moved or activated, and whenever the window
// manager tells it.
void FormWindow::measure_frame()
{
    if (!control() || !isVisible())
        return;
    QMargins const margins = frame_margins();
    int const decoration = margins.top() + margins.bottom();
    // Read from the window tree while the window manager reframes the window,
    // the frame can come out negative: no measure, the next event brings one.
    if (decoration < 0)
        return;
    int const frame = decoration + (menuWidget() ? menuWidget()->height() : 0);
    if (frame == m_frame_pixels)
        return;
    m_frame_pixels = frame;
    // The run time gives the client area what the frame leaves of the outer
    // height, and the window is fitted anew at the next frame.
    emit frame_measured(static_cast<float>(frame) * twips_per_pixel);
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    measure_frame();
}

void FormWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    measure_frame();
}

void FormWindow::show_window()
{
    if (!m_shown_before) {
        m_shown_before = true;
        StartUpPosition const position = control()->properties().start_up_position;
        if (position == StartUpPosition::CenterScreen || position == StartUpPosition::CenterOwner) {
            layout()->activate();
            QScreen const* on = screen() ? screen() : QGuiApplication::primaryScreen();
            QRect const area = on->availableGeometry();
            QSize const size = frameGeometry().size();
            QPoint const outer(
                area.x() + (area.width() - size.width()) / 2, area.y() + (area.height() - size.height()) / 2);
            move(outer);
            m_desktop_place = outer;
            // Left and Top say where the window is from now on.
            emit placed(
                static_cast<float>(outer.x()) * twips_per_pixel, static_cast<float>(outer.y()) * twips_per_pixel);
        }
    }
    show();
}

void FormWindow::apply_window_state()
{
    WindowState const wanted = control()->form().window_state();
    Qt::WindowStates state = windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (wanted == WindowState::Minimized)
        state |= Qt::WindowMinimized;
    else if (wanted == WindowState::Maximized)
        state |= Qt::WindowMaximized;
    if (state != windowState())
        setWindowState(state);
}

void FormWindow::fit_client_area()
{
    Form const& form = control()->form();
    QSize const size(to_pixels(form.client_width()), to_pixels(form.client_height()));
    if (m_surface->size() == size && m_surface->minimumSize() == size)
        return;
    m_surface->setFixedSize(size);
    layout()->activate();
}

// A window manager that frames a window where it already is tells nothing but
// its frame: the window neither moves nor resizes. Qt takes the new extents
// in after this event, so they are measured once it has.
bool FormWindow::nativeEvent(QByteArray const& type, void* message, qintptr* result)
{
    if (m_frame_extents != XCB_NONE && type == "xcb_generic_event_t") {
        auto const* event = static_cast<xcb_generic_event_t const*>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
            && static_cast<xcb_property_notify_event_t const*>(message)->atom == m_frame_extents)
            QMetaObject::invokeMethod(this, &FormWindow::measure_frame, Qt::QueuedConnection);
    }
    return QMainWindow::nativeEvent(type, message, result);
}

bool FormWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate) {
        // By now a window manager has framed the window.
        measure_frame();
        emit activated();
    }
    return QMainWindow::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    emit close_requested();
}

void FormWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        WindowState state = WindowState::Normal;
        if (windowState().testFlag(Qt::WindowMinimized))
            state = WindowState::Minimized;
        else if (windowState().testFlag(Qt::WindowMaximized))
            state = WindowState::Maximized;
        emit state_changed(state);
    }
    QMainWindow::changeEvent(event);
}

}
