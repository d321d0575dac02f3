/*
 * Maps each control to its peer, and each peer's widget back to its control. add fills both maps.
 * remove walks a form's controls and then the form itself, and finds each widget through the peer
 * before erasing that peer.
 */
#include "PeerTable.h"

#include "Peer.h"
#include "runtime/Form.h"

namespace rt::qt {

void PeerTable::add(Control& control, Peer& peer)
{
    // Adding the same control again replaces its entry.
    m_peers[&control] = &peer;
    if (QWidget const* widget = peer.widget())
        m_controls[widget] = &control;
}

void PeerTable::remove(Form const& form)
{
    auto const forget = [&](Control const* control) {
        // widget_of looks through m_peers, so the widget entry has to go before the peer entry.
        if (QWidget const* widget = widget_of(*control))
            m_controls.erase(widget);
        m_peers.erase(control);
    };
    for (Control const* control : form.controls())
        forget(control);
    // The form's own control is forgotten as well.
    forget(&form.self());
}

Peer* PeerTable::of(Control const& control) const
{
    auto it = m_peers.find(&control);
    return it == m_peers.end() ? nullptr : it->second;
}

QWidget* PeerTable::widget_of(Control const& control) const
{
    Peer const* peer = of(control);
    return peer ? peer->widget() : nullptr;
}

Control* PeerTable::control_of(QWidget const& widget) const
{
    auto it = m_controls.find(&widget);
    return it == m_controls.end() ? nullptr : it->second;
}

}
