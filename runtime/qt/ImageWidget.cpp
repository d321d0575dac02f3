/*
 * Shows a picture in a QLabel that is also the widget peer of an image control, and paints the
 * picture itself rather than through the label. The picture can be stretched to the area inside an
 * optional one-pixel black border, using a scaled copy that is cached until the picture or the
 * size changes. Each change of picture, stretch, border or size asks covers whether the picture
 * hides that whole area, and passes the answer to set_solid.
 */
#include "ImageWidget.h"

#include "Conversion.h"
#include "PictureCache.h"
#include "Repaint.h"
#include "runtime/Control.h"

#include <QPainter>

namespace rt::qt {

ImageWidget::ImageWidget(Control& control, QWidget* parent, PictureCache& pictures)
    : QLabel(parent)
    , WidgetPeer(control, *this, pictures)
{
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    set_stretch(control.properties().stretch);
    set_border(control.properties().border_style == BorderStyle::FixedSingle);
}

void ImageWidget::apply_own(Property property)
{
    if (property == Property::Picture)
        set_picture(pictures().get(control()->picture()));
}

void ImageWidget::set_picture(QPixmap const& picture)
{
    if (!repaint_on_change(*this, m_picture, picture))
        return;
    // The scaled copy belongs to the old picture; keeping it would show the old image for as long
    // as the area's size stayed the same.
    m_scaled = {};
    update_solid();
}

void ImageWidget::set_stretch(bool stretch)
{
    if (repaint_on_change(*this, m_stretch, stretch))
        update_solid();
}

void ImageWidget::set_border(bool border)
{
    if (repaint_on_change(*this, m_border, border))
        update_solid();
}

void ImageWidget::resizeEvent(QResizeEvent* event)
{
    update_solid();
    QLabel::resizeEvent(event);
}

void ImageWidget::update_solid() { set_solid(covers(m_picture, m_stretch ? QSize() : inner().size())); }

QRect ImageWidget::inner() const { return m_border ? rect().adjusted(1, 1, -1, -1) : rect(); }

QPixmap const& ImageWidget::shown()
{
    QSize const size = inner().size();
    if (!m_stretch || m_picture.isNull() || m_picture.size() == size)
        return m_picture;
    // The picture is scaled once per size; later paints at the same size reuse m_scaled.
    if (m_scaled.size() != size && !size.isEmpty())
        m_scaled = m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return m_scaled;
}

void ImageWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_picture.isNull()) {
        // The clip keeps an unstretched picture that is larger than the area from painting over
        // the border.
        painter.setClipRect(inner());
        painter.drawPixmap(inner().topLeft(), shown());
        painter.setClipping(false);
    }
    // Filled edges: an outlined rectangle goes through the stroker, which
    // made the frame cost more than the picture in it.
    if (m_border)
        fill_frame(painter, rect(), 1, Qt::black);
}

}
