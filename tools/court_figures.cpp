/*
 * Draws a double-ended court figure on a card face. draw_court fills a cream frame centred on the
 * card, then draws the upper half of the figure twice, clipped to the frame above the centre line.
 * The second pass turns the painter 180 degrees about the card's centre, so the same drawing fills
 * the lower half upside down. A half is built from parts in a fixed back-to-front order, each
 * painted over those before, with colours from court_colours, and the court decides which parts
 * appear. Coordinates are card pixels, measured sideways from the centre line cx.
 */
#include "court_figures.h"

#include "card_face_geometry.h"
#include "suits.h"

#include <QPainter>
#include <QPainterPath>

#include <initializer_list>
#include <iterator>

namespace pictures {

namespace {

    // The figure's centre line.
    constexpr double cx = centre_x;

    // Colours for one figure; `line` is the outline pen most parts share.
    struct CourtColours {
        QColor robe;
        QColor robe_dark;
        QColor gold;
        QColor skin;
        QColor outline;
        QPen line;
        // The queen's flower, in a colour her robe does not have.
        QColor flower;
    };

    // The robe takes the suit's colour, red or blue; everything else is the same on every figure.
    CourtColours court_colours(Suit suit)
    {
        const bool red = is_red(suit);
        const QColor robe = red ? QColor(200, 28, 38) : QColor(36, 58, 150);
        const QColor outline(50, 32, 24);
        return { robe, robe.darker(150), QColor(240, 188, 28), QColor(252, 214, 172), outline, QPen(outline, 0.7),
            red ? QColor(250, 210, 40) : QColor(235, 40, 90) };
    }

    // A closed outline symmetric about the card's centre line. `left_half` runs from the outline's start to the
    // centre line, each point given as its distance left of the centre line and its height; the right half
    // returns through the mirror images.
    QPainterPath mirrored_outline(std::initializer_list<QPointF> left_half)
    {
        QPainterPath path;
        // The list must hold at least one point, as the first is read unchecked. The return pass
        // skips the last point, which would otherwise appear twice in a row; in every call here it
        // lies on the centre line. So {{7, 30}, {0, 38}} gives cx-7,30 then cx,38 then cx+7,30,
        // the collar's V.
        path.moveTo(centre_x - left_half.begin()->x(), left_half.begin()->y());
        for (auto point = std::next(left_half.begin()); point != left_half.end(); ++point)
            path.lineTo(centre_x - point->x(), point->y());
        for (auto point = std::next(std::rbegin(left_half)); point != std::rend(left_half); ++point)
            path.lineTo(centre_x + point->x(), point->y());
        path.closeSubpath();
        return path;
    }

    // The queen's hair falls behind her shoulders, so it is drawn before the robe.
    void draw_long_hair(QPainter& painter)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(226, 170, 44));
        painter.drawEllipse(QPointF(cx, 23.5), 7.8, 9.0);
    }

    // Short hair is drawn after the robe and before the face, whose oval covers all of it but the
    // top and sides.
    void draw_short_hair(QPainter& painter)
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(122, 70, 30));
        painter.drawEllipse(QPointF(cx, 20.5), 6.2, 6.0);
    }

    // Starts with whatever pen is current; draw_robe sets colours.line just before calling it, so
    // the white cape gets the outline. Four dark dots mark it as ermine.
    void draw_ermine_cape(QPainter& painter, const CourtColours& colours)
    {
        QPainterPath cape;
        cape.moveTo(cx - 14.5, 33.5);
        cape.quadTo(cx - 13.0, 29.5, cx - 6.0, 29.5);
        cape.lineTo(cx + 6.0, 29.5);
        cape.quadTo(cx + 13.0, 29.5, cx + 14.5, 33.5);
        cape.quadTo(cx, 38.0, cx - 14.5, 33.5);
        cape.closeSubpath();
        painter.setBrush(QColor(252, 252, 248));
        painter.drawPath(cape);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.outline);
        for (double x : { -11.0, -7.0, 7.0, 11.0 })
            painter.drawRect(QRectF(cx + x - 0.4, 32.0, 0.9, 1.4));
    }

    // The robe runs from the shoulders at 30 down to 47, one pixel past the centre line at 46, so
    // the clip, not the path, makes the edge where the halves meet.
    void draw_robe(QPainter& painter, Court court, const CourtColours& colours)
    {
        QPainterPath body;
        body.moveTo(cx - 16.0, 47.0);
        body.lineTo(cx - 15.0, 36.0);
        body.quadTo(cx - 14.0, 30.5, cx - 6.0, 30.0);
        body.lineTo(cx + 6.0, 30.0);
        body.quadTo(cx + 14.0, 30.5, cx + 15.0, 36.0);
        body.lineTo(cx + 16.0, 47.0);
        body.closeSubpath();
        painter.setPen(colours.line);
        painter.setBrush(colours.robe);
        painter.drawPath(body);

        // Sleeve folds and the gold trim make the robe read as clothing rather than as a blot.
        painter.setPen(QPen(colours.robe_dark, 0.8));
        painter.drawLine(QPointF(cx - 9.0, 34.0), QPointF(cx - 10.0, 46.0));
        painter.drawLine(QPointF(cx + 9.0, 34.0), QPointF(cx + 10.0, 46.0));
        painter.setPen(colours.line);
        // The collar V is white on the jack and gold otherwise; the king's cape then covers its
        // upper part, and the gold strip below starts at the V's point, 38.
        painter.setBrush(court == Court::Jack ? QColor(250, 250, 250) : colours.gold);
        painter.drawPath(mirrored_outline({ { 7.0, 30.0 }, { 0.0, 38.0 } }));
        if (court == Court::King)
            draw_ermine_cape(painter, colours);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.gold);
        painter.drawRect(QRectF(cx - 1.5, 38.0, 3.0, 9.0));
    }

    // Neck, face, eyes and mouth, the same on every figure.
    void draw_face(QPainter& painter, const CourtColours& colours)
    {
        painter.setPen(colours.line);
        painter.setBrush(colours.skin);
        // Neck first, so the face oval, reaching down to 28, covers its top.
        painter.drawRect(QRectF(cx - 2.0, 26.0, 4.0, 4.5));
        painter.drawEllipse(QPointF(cx, 22.0), 5.0, 6.0);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.outline);
        painter.drawEllipse(QPointF(cx - 2.0, 21.3), 0.75, 0.75);
        painter.drawEllipse(QPointF(cx + 2.0, 21.3), 0.75, 0.75);
        painter.setPen(QPen(QColor(190, 40, 40), 0.8));
        painter.drawLine(QPointF(cx - 1.3, 25.2), QPointF(cx + 1.3, 25.2));
    }

    // The beard hangs from the cheeks at 22.5 to the chin at 32, its top edge dipping between the
    // cheeks and crossing straight at 24.3. The crown keeps the beard's outline pen: a base at
    // 17.5, side points at 9.5, dips at 13.5 and a centre point at 8, with a red jewel at 15.3.
    void draw_beard_and_crown(QPainter& painter, const CourtColours& colours)
    {
        QPainterPath beard;
        beard.moveTo(cx - 5.0, 22.5);
        beard.quadTo(cx - 4.5, 31.0, cx, 32.0);
        beard.quadTo(cx + 4.5, 31.0, cx + 5.0, 22.5);
        beard.quadTo(cx + 2.5, 26.5, cx + 1.6, 24.3);
        beard.lineTo(cx - 1.6, 24.3);
        beard.quadTo(cx - 2.5, 26.5, cx - 5.0, 22.5);
        beard.closeSubpath();
        painter.setPen(colours.line);
        painter.setBrush(QColor(120, 72, 36));
        painter.drawPath(beard);
        painter.setBrush(colours.gold);
        painter.drawPath(mirrored_outline({ { 6.0, 17.5 }, { 7.0, 9.5 }, { 3.5, 13.5 }, { 0.0, 8.0 } }));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 20, 30));
        painter.drawEllipse(QPointF(cx, 15.3), 1.2, 1.2);
    }

    // The necklace arc runs from 200 degrees through 140 to 340, symmetric about 270, the bottom
    // of its 10 x 8 ellipse, so it hangs below the neck; Qt angles are in sixteenths of a degree.
    void draw_tiara_and_necklace(QPainter& painter, const CourtColours& colours)
    {
        painter.setPen(colours.line);
        painter.setBrush(colours.gold);
        painter.drawPath(mirrored_outline({ { 5.0, 16.5 }, { 5.5, 12.5 }, { 2.7, 14.5 }, { 0.0, 11.0 } }));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 120, 220));
        painter.drawEllipse(QPointF(cx, 15.0), 0.9, 0.9);
        // A necklace marks the queen as much as the long hair does.
        painter.setPen(QPen(colours.gold, 0.9));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(QRectF(cx - 5.0, 25.0, 10.0, 8.0), 200 * 16, 140 * 16);
    }

    // The feather comes first and the cap over its root; the cap is a flat ellipse in the robe
    // colour, set 0.8 right of the centre line, with a gold band across it.
    void draw_feathered_cap(QPainter& painter, const CourtColours& colours)
    {
        QPainterPath feather;
        feather.moveTo(cx + 4.0, 14.5);
        feather.quadTo(cx + 8.0, 7.0, cx + 10.5, 8.0);
        feather.quadTo(cx + 9.0, 12.5, cx + 5.5, 15.5);
        feather.closeSubpath();
        painter.setPen(QPen(QColor(90, 90, 90), 0.5));
        painter.setBrush(QColor(250, 250, 250));
        painter.drawPath(feather);
        painter.setPen(colours.line);
        painter.setBrush(colours.robe);
        painter.drawEllipse(QPointF(cx + 0.8, 15.6), 7.6, 3.1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.gold);
        painter.drawRect(QRectF(cx - 5.0, 16.2, 10.0, 1.4));
    }

    // The shaft stands at cx - 11, the same line as the queen's flower stem, the jack's halberd
    // and the hand in draw_holding_arm.
    void draw_sceptre(QPainter& painter, const CourtColours& colours)
    {
        painter.setPen(QPen(colours.gold.darker(130), 1.8, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(cx - 11.0, 42.0), QPointF(cx - 11.0, 14.0));
        painter.setPen(colours.line);
        painter.setBrush(colours.gold);
        painter.drawEllipse(QPointF(cx - 11.0, 12.5), 2.2, 2.2);
    }

    // Stem, a leaf, then five petals every 72 degrees around the head at 22, outlined with the
    // figure's line pen, and a darker gold centre.
    void draw_flower(QPainter& painter, const CourtColours& colours)
    {
        painter.setPen(QPen(QColor(30, 120, 40), 1.0));
        painter.drawLine(QPointF(cx - 11.0, 38.0), QPointF(cx - 11.0, 24.0));
        painter.setBrush(QColor(40, 150, 50));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPointF(cx - 13.0, 31.0), 2.2, 1.1);
        painter.setPen(colours.line);
        painter.setBrush(colours.flower);
        for (int i = 0; i < 5; ++i) {
            painter.save();
            painter.translate(cx - 11.0, 22.0);
            painter.rotate(i * 72.0);
            painter.drawEllipse(QPointF(0.0, -1.7), 1.4, 1.4);
            painter.restore();
        }
        painter.setBrush(colours.gold.darker(120));
        painter.drawEllipse(QPointF(cx - 11.0, 22.0), 1.0, 1.0);
    }

    // The shaft runs down to 47, past the centre line, and the clip cuts it there like the robe;
    // the blade sits near its top.
    void draw_halberd(QPainter& painter)
    {
        painter.setPen(QPen(QColor(120, 76, 36), 1.4, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(cx - 11.0, 47.0), QPointF(cx - 11.0, 9.0));
        QPainterPath blade;
        blade.moveTo(cx - 11.0, 6.8);
        blade.lineTo(cx - 9.8, 11.0);
        blade.lineTo(cx - 6.5, 10.5);
        blade.quadTo(cx - 7.5, 14.0, cx - 6.5, 17.5);
        blade.lineTo(cx - 11.0, 15.0);
        blade.closeSubpath();
        painter.setPen(QPen(QColor(70, 70, 80), 0.6));
        painter.setBrush(QColor(200, 204, 214));
        painter.drawPath(blade);
    }

    // Arm, cuff and hand, so that what the figure holds is held rather than floating.
    void draw_holding_arm(QPainter& painter, Court court, const CourtColours& colours)
    {
        painter.setPen(QPen(colours.robe_dark, 0.9));
        painter.setBrush(Qt::NoBrush);
        QPainterPath arm;
        arm.moveTo(cx - 12.5, 32.5);
        arm.quadTo(cx - 6.0, 38.0, cx - 9.0, 41.0);
        painter.drawPath(arm);
        painter.setPen(colours.line);
        painter.setBrush(court == Court::Jack ? QColor(250, 250, 250) : colours.gold);
        painter.drawRect(QRectF(cx - 13.5, 39.5, 5.0, 1.8));
        painter.setBrush(colours.skin);
        // The hand is painted last of all, over the shaft at cx - 11 where every held object
        // stands, so it seems to grip it. The cuff follows the collar's rule: white on the jack,
        // gold otherwise.
        painter.drawEllipse(QPointF(cx - 11.0, 37.6), 2.1, 1.9);
    }

    // One half of a double-ended court figure, drawn for the upper half of the frame; the lower half is the
    // same drawing turned through 180 degrees. Each part covers the ones drawn before it.
    void draw_court_half(QPainter& painter, Court court, Suit suit)
    {
        const CourtColours colours = court_colours(suit);
        // The queen's hair goes before the robe and the jack's after it, so the one falls behind
        // the shoulders and the other only frames the face.
        if (court == Court::Queen)
            draw_long_hair(painter);
        draw_robe(painter, court, colours);
        if (court == Court::Jack)
            draw_short_hair(painter);
        draw_face(painter, colours);
        // What marks the rank on the head, then what the figure holds in its right hand (on the viewer's left), in
        // front of the robe.
        switch (court) {
        case Court::King:
            draw_beard_and_crown(painter, colours);
            draw_sceptre(painter, colours);
            break;
        case Court::Queen:
            draw_tiara_and_necklace(painter, colours);
            draw_flower(painter, colours);
            break;
        case Court::Jack:
            draw_feathered_cap(painter, colours);
            draw_halberd(painter);
            break;
        }
        draw_holding_arm(painter, court, colours);
    }

} // namespace

// The frame spans 14.5..52.5 by 6.5..85.5, centred on the card at 33.5, 46, so the 180-degree turn
// maps it onto itself. Each half also gets a small suit pip in its upper-right corner, which the
// turn carries to the lower left.
void draw_court(QPainter& painter, Court court, Suit suit)
{
    const QRectF frame(14.5, 6.5, 38.0, 79.0);
    const QColor ink = suit_colour(suit);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 246, 214));
    painter.drawRect(frame);

    for (int half = 0; half < 2; ++half) {
        painter.save();
        if (half == 1) {
            painter.translate(face_width, face_height);
            painter.rotate(180.0);
        }
        // The clip is set after the turn, so for the second half the same rectangle, the frame
        // above the centre line, lands on the frame's lower half; this holds only because the
        // frame is centred on the card.
        painter.setClipRect(QRectF(frame.left(), frame.top(), frame.width(), centre_y - frame.top()));
        draw_court_half(painter, court, suit);
        draw_suit(painter, suit, QRectF(44.0, 8.5, 7.0, 8.0), ink);
        painter.restore();
    }

    // The frame outline and the dividing line at centre_y come after both halves, over whatever
    // the figures leave at their clipped edges.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ink, 0.8));
    painter.drawRect(frame);
    painter.drawLine(QPointF(frame.left(), centre_y), QPointF(frame.right(), centre_y));
}

} // namespace pictures
