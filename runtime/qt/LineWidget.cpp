/*
 * Draws a line control one pixel wide inside a widget sized to the line's bounding box.
 * apply_geometry converts the control's end points to pixels, places the widget on their
 * normalized rectangle and keeps the ends relative to its corner. set_line and set_color go
 * through repaint_on_change, and paintEvent draws the stored line in the stored colour.
 */
#include "LineWidget.h"

#include "Conversion.h"
#include "Repaint.h"
#include "runtime/Control.h"

#include <QPainter>

namespace rt::qt {

LineWidget::LineWidget(Control& control, QWidget* parent, PictureCache& pictures)
    : QWidget(parent)
    , WidgetPeer(control, *this, pictures)
{
    // Mouse events pass to whatever lies beneath, so a line never takes a click.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void LineWidget::apply_own(Property property)
{
    if (property == Property::BorderColor)
        set_color(to_qcolor(control()->properties().border_color));
}

// The widget covers the line's bounding box; the ends are drawn within it.
void LineWidget::apply_geometry()
{
    Control const& c = *control();
    QPoint const from(to_pixels(c.properties().x1), to_pixels(c.properties().y1));
    QPoint const to(to_pixels(c.properties().x2), to_pixels(c.properties().y2));
    QRect const box = QRect(from, to).normalized();
    setGeometry(box);
    // Ends (50,10) and (20,40) give a box with top left (20,10), so the widget draws from (30,0)
    // to (0,30).
    set_line(from - box.topLeft(), to - box.topLeft());
}

void LineWidget::set_line(QPoint from, QPoint to) { repaint_on_change(*this, m_line, QLine(from, to)); }

void LineWidget::set_color(QColor color) { repaint_on_change(*this, m_color, color); }

void LineWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(m_color, 1));
    painter.drawLine(m_line);
}

}
