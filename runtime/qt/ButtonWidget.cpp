/*
 * Qt push button standing for a command button. apply_own maps changed properties onto its text,
 * pictures and back colour. A non-graphical button paints as Qt's own push button. A graphical one
 * paints itself: back colour, a 3-D edge, the picture for its state with the caption under it, and
 * a focus frame.
 */
#include "ButtonWidget.h"

#include "Conversion.h"
#include "PictureCache.h"
#include "Repaint.h"
#include "runtime/Control.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace rt::qt {

ButtonWidget::ButtonWidget(Control& control, QWidget* parent, PictureCache& pictures)
    : QPushButton(parent)
    , WidgetPeer(control, *this, pictures)
{
    setFocusPolicy(Qt::StrongFocus);
    // Enter and Escape go to the run time, which knows the default and the
    // cancel button; the desktop's own default-button logic stays out.
    setAutoDefault(false);
    setDefault(false);
    set_graphical(control.properties().graphical);
}

void ButtonWidget::apply_own(Property property)
{
    Control const& c = *control();
    switch (property) {
    case Property::Caption:
        // "&" marks the access key in Qt as well; the button registers it.
        setText(caption_text(c.caption()));
        break;
    case Property::Picture:
    // Either picture changing reloads all three from the cache, the disabled picture included,
    // since it has no Property of its own.
    case Property::DownPicture:
        set_pictures(pictures().get(c.picture()), pictures().get(c.down_picture()),
            pictures().get(c.properties().disabled_picture));
        break;
    case Property::BackColor:
        set_back_color(to_qcolor(c.properties().back_color));
        break;
    default:
        apply_text_style(property, QPalette::ButtonText);
        break;
    }
}

void ButtonWidget::set_graphical(bool graphical) { repaint_on_change(*this, m_graphical, graphical); }

void ButtonWidget::set_back_color(QColor color) { repaint_on_change(*this, m_back, color); }

void ButtonWidget::set_pictures(QPixmap const& picture, QPixmap const& down, QPixmap const& disabled)
{
    repaint_on_change(*this, m_picture, picture);
    repaint_on_change(*this, m_down, down);
    repaint_on_change(*this, m_disabled, disabled);
}

QPixmap const& ButtonWidget::current_picture() const
{
    // The disabled picture wins over the held-down one; a state without its own picture shows the
    // normal one.
    if (!isEnabled() && !m_disabled.isNull())
        return m_disabled;
    if (isDown() && !m_down.isNull())
        return m_down;
    return m_picture;
}

// The raised edge of a classic 3-D button, sunken while held down.
void ButtonWidget::paint_edge(QPainter& painter, bool down) const
{
    QPalette const& p = palette();
    if (down) {
        draw_edge(painter, rect(), p.color(QPalette::Shadow), p.color(QPalette::Light), p.color(QPalette::Dark),
            p.color(QPalette::Midlight));
    } else {
        draw_edge(painter, rect(), p.color(QPalette::Light), p.color(QPalette::Shadow), p.color(QPalette::Midlight),
            p.color(QPalette::Dark));
    }
}

void ButtonWidget::paintEvent(QPaintEvent* event)
{
    if (!m_graphical) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // Without a back colour set, m_back is invalid and the palette's button colour fills the
    // button.
    painter.fillRect(rect(), m_back.isValid() ? m_back : palette().color(QPalette::Button));
    bool const down = isDown();
    paint_edge(painter, down);

    // Content sits 3 px inside the edge and moves 1 px right and down while the button is held
    // down, so it looks pressed.
    QRect const area = rect().adjusted(3, 3, -3, -3).translated(down ? 1 : 0, down ? 1 : 0);
    QPixmap const& picture = current_picture();
    int const text_flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic | Qt::TextWordWrap;
    QRect const text_box = text().isEmpty() ? QRect() : fontMetrics().boundingRect(area, text_flags, text());
    int const gap = !picture.isNull() && !text().isEmpty() ? 2 : 0;
    // Example: a 32 px picture, a 13 px caption and a 2 px gap make a block of 47. In a 40 px
    // area, y starts 3 px above the top, and since the block exceeds the area the face branch
    // below is taken.
    int const block = picture.height() + gap + text_box.height();
    int y = area.top() + (area.height() - block) / 2;
    if (!picture.isNull() && !text().isEmpty() && block > area.height()) {
        // A picture that leaves no room for the caption is the button's face: centred
        // and clipped inside the edge, the caption centred over it.
        QRect const face = rect().adjusted(2, 2, -2, -2);
        painter.save();
        painter.setClipRect(face);
        painter.drawPixmap(area.center() - picture.rect().center(), picture);
        painter.restore();
        // The caption is centred on its own over the picture rather than stacked below it.
        y = area.top() + (area.height() - text_box.height()) / 2;
    } else if (!picture.isNull()) {
        painter.drawPixmap(area.left() + (area.width() - picture.width()) / 2, y, picture);
        y += picture.height() + gap;
    }
    if (!text().isEmpty()) {
        // While the button is disabled, the caption takes the palette's disabled text colour.
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        painter.setFont(font());
        painter.drawText(QRect(area.left(), y, area.width(), text_box.height()), text_flags, text());
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

}
