/*
 * Builds the peer that shows a control, chosen by its kind, and wires the user's input on it to
 * the run time. create_peer takes the parent from the container's peer: a picture box's surface if
 * the container has one, otherwise the window's content area. For a menu entry it takes the
 * container's menu instead. Clickable widgets forward their clicks to Runtime::click, and menus
 * and menu items forward to Runtime::click_menu. Each forwarded signal first checks that the peer
 * still has a control.
 */
#include "PeerFactory.h"

#include "ButtonWidget.h"
#include "ClickTracker.h"
#include "Conversion.h"
#include "FormWindow.h"
#include "ImageWidget.h"
#include "LabelWidget.h"
#include "LineWidget.h"
#include "MenuPeer.h"
#include "PeerTable.h"
#include "PictureBoxWidget.h"
#include "ShapeWidget.h"
#include "Surface.h"
#include "runtime/Form.h"
#include "runtime/Runtime.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace rt::qt {

namespace {

    // Connects signal of source to handler of the run time for peer's control;
    // once the control's window has unloaded, a late signal does nothing.
    template<class Source, class Signal>
    void forward(Source* source, Signal signal, Peer* peer, Runtime& runtime, void (Runtime::*handler)(Control&))
    {
        // The source also serves as the connection's context, so the connection ends when the
        // source is destroyed.
        QObject::connect(source, signal, source, [peer, &runtime, handler] {
            if (Control* control = peer->control())
                (runtime.*handler)(*control);
        });
    }

    template<class Widget>
    Widget* clickable(Control& control, QWidget* parent, PictureCache& pictures, Runtime& runtime)
    {
        auto* widget = new Widget(control, parent, pictures);
        // The tracker watches the new widget, and its clicked signal runs Runtime::click for this
        // control.
        forward(new ClickTracker(widget), &ClickTracker::clicked, widget, runtime, &Runtime::click);
        return widget;
    }

    Peer* create_menu(Control& control, QMenu* parent_menu, FormWindow& window, Runtime& runtime)
    {
        QMenuBar* bar = window.menuBar();
        bool const has_items = !control.form().menu_items(&control).empty();
        // Only a menu directly on the bar can become a bare command. The same control without
        // items inside another menu still gets an empty submenu.
        if (!parent_menu && !has_items) {
            // A menu without items is a command of the menu bar itself.
            auto* peer = new MenuPeer(control, bar->addAction(QString()), nullptr);
            forward(peer->entry(), &QAction::triggered, peer, runtime, &Runtime::click_menu);
            return peer;
        }
        // The title stays empty until the Caption property is applied.
        QMenu* menu = parent_menu ? parent_menu->addMenu(QString()) : bar->addMenu(QString());
        auto* peer = new MenuPeer(control, menu->menuAction(), menu);
        // Opening a menu is its click: the program updates its items there.
        forward(menu, &QMenu::aboutToShow, peer, runtime, &Runtime::click_menu);
        return peer;
    }

    Peer* create_menu_item(Control& control, QMenu* parent_menu, Runtime& runtime)
    {
        // A menu item whose container has no menu gets no peer.
        if (!parent_menu)
            return nullptr;
        // The action's parent is the menu, and the MenuPeer becomes a child of the action.
        auto* action = new QAction(parent_menu);
        parent_menu->addAction(action);
        auto* peer = new MenuPeer(control, action, nullptr);
        forward(action, &QAction::triggered, peer, runtime, &Runtime::click_menu);
        return peer;
    }

}

Peer* create_peer(
    Control& control, FormWindow& window, PeerTable const& peers, PictureCache& pictures, Runtime& runtime)
{
    // The container's peer must already be in the table; a control with no container goes straight
    // on the window.
    Peer const* container = control.container() ? peers.of(*control.container()) : nullptr;
    QWidget* parent = container && container->content() ? container->content() : window.content();
    // This is null whenever the container is not a menu, and then a menu item gets no peer.
    QMenu* parent_menu = container ? container->menu() : nullptr;

    switch (control.kind()) {
    case Kind::Image:
        return clickable<ImageWidget>(control, parent, pictures, runtime);
    case Kind::PictureBox: {
        auto* widget = new PictureBoxWidget(control, parent, pictures);
        // Its surface fills it within the border, and takes its clicks.
        forward(new ClickTracker(widget->content()), &ClickTracker::clicked, widget, runtime, &Runtime::click);
        return widget;
    }
    case Kind::Label:
        return clickable<LabelWidget>(control, parent, pictures, runtime);
    case Kind::CommandButton: {
        auto* widget = new ButtonWidget(control, parent, pictures);
        // A button reports its own clicks, so it needs no tracker.
        forward(widget, &QAbstractButton::clicked, widget, runtime, &Runtime::click);
        return widget;
    }
    case Kind::Shape:
        // Shapes and lines have no input wired to them.
        return new ShapeWidget(control, parent, pictures);
    case Kind::Line:
        return new LineWidget(control, parent, pictures);
    case Kind::Menu:
        return create_menu(control, parent_menu, window, runtime);
    case Kind::MenuItem:
        return create_menu_item(control, parent_menu, runtime);
    case Kind::Timer:
    // Timers and forms get no peer from this function.
    case Kind::Form:
        break;
    }
    return nullptr;
}

}
