/*
 * Paints a pixmap at the widget's top-left corner over a background. Whether the picture covers
 * the whole widget decides who makes it opaque: the picture alone, or Qt's background fill first.
 * A new picture or a new size can change that, so set_picture and resizeEvent both check it again.
 */
#include "Surface.h"

#include "Conversion.h"
#include "Repaint.h"

#include <QPainter>

namespace rt::qt {

Surface::Surface(QWidget* parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
}

void Surface::set_picture(QPixmap const& picture)
{
    if (repaint_on_change(*this, m_picture, picture))
        update_covered();
}

void Surface::resizeEvent(QResizeEvent* event)
{
    update_covered();
    QWidget::resizeEvent(event);
}

void Surface::update_covered()
{
    bool const covered = covers(m_picture, size());
    // The attributes are touched only when coverage flips.
    if (covered == this->covered())
        return;
    // Opaque either way; only what paints it changes.
    setAttribute(Qt::WA_OpaquePaintEvent, covered);
    setAutoFillBackground(!covered);
}

void Surface::paintEvent(QPaintEvent*)
{
    // With no picture, only the automatic background fill shows.
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

}
