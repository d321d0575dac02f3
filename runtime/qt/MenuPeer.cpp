/*
 * Shows a menu control's caption, enabled state and visibility on its Qt entry, and on its item
 * menu when it has one. apply reads each value from the control when told which property changed.
 */
#include "MenuPeer.h"

#include "Conversion.h"
#include "runtime/Control.h"

#include <QAction>
#include <QMenu>

namespace rt::qt {

MenuPeer::MenuPeer(Control& control, QAction* entry, QMenu* items)
    : QObject(entry)
    , Peer(control)
    , m_entry(entry)
    , m_items(items)
{
}

QWidget* MenuPeer::widget() const { return m_items; }

void MenuPeer::apply(Property property)
{
    Control const* c = control();
    // Once the window has unloaded the peer is detached, and a late apply does nothing.
    if (!c)
        return;
    switch (property) {
    case Property::Caption:
        // A menu with items keeps its title on its QMenu, whose menu action is the entry.
        if (m_items) {
            m_items->setTitle(to_qstring(c->caption()));
        } else if (c->kind() == Kind::MenuItem) {
            // A caption of a lone "-" draws a separator line, without the dash.
            bool const separator = c->caption() == "-";
            m_entry->setSeparator(separator);
            // item_text builds the entry's text from the caption and the control's shortcut.
            m_entry->setText(separator ? QString() : item_text(c->caption(), c->properties().shortcut));
        } else {
            m_entry->setText(to_qstring(c->caption()));
        }
        break;
    case Property::Enabled:
        m_entry->setEnabled(c->enabled());
        break;
    case Property::Visible:
        m_entry->setVisible(c->visible());
        break;
    default:
        break;
    }
}

}
