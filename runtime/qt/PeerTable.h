#pragma once

#include <unordered_map>

class QWidget;

namespace rt {
class Control;
class Form;
}

namespace rt::qt {

class Peer;

// The front end's peers, found by the control each shows and by the widget
// that shows it. The run time's controls know nothing of them.
class PeerTable {
public:
    void add(Control&, Peer&);
    // Forgets the window's peers, its own among them.
    void remove(Form const&);

    Peer* of(Control const&) const;
    // What shows the control: nullptr for a timer or a menu item.
    QWidget* widget_of(Control const&) const;
    // The control that a widget shows, if it shows one.
    Control* control_of(QWidget const&) const;

private:
    std::unordered_map<Control const*, Peer*> m_peers;
    std::unordered_map<QWidget const*, Control*> m_controls;
};

}
