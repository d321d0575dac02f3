/*
 * Paints the about box picture into a 479×298 image in layers, each over the one before. The
 * layers are a night-sky gradient with stars, a glowing crescent moon, dark hills, a fan of the
 * given card images, then the title and subtitle. draw_about_picture owns the painter and calls
 * the helpers in that order. The helpers share only that painter: they leave its pen and brush
 * changed, and draw_card_fan and draw_title save and restore it around their transforms. Several
 * helpers use fixed coordinates, so they assume this image size.
 */
#include "about_picture.h"

#include "random.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace pictures {

namespace {

    void draw_star_sky(QPainter& painter, const QRectF& area)
    {
        // The gradient runs down the area, from near-black blue at the top to a lighter violet at
        // the bottom.
        QLinearGradient sky(area.topLeft(), area.bottomLeft());
        sky.setColorAt(0.0, QColor(4, 8, 36));
        sky.setColorAt(0.7, QColor(22, 34, 96));
        sky.setColorAt(1.0, QColor(52, 48, 120));
        painter.fillRect(area, sky);

        Random random(2024);
        painter.setPen(Qt::NoPen);
        // The small stars have random places, radii and grey levels; blue is raised by 30, clamped
        // at 255, to tint them cold.
        for (int i = 0; i < 170; ++i) {
            const QPointF star(random.uniform(area.left(), area.right()), random.uniform(area.top(), area.bottom()));
            const double size = random.uniform(0.3, 1.0);
            const int light = 150 + random.below(106);
            painter.setBrush(QColor(light, light, std::min(255, light + 30)));
            painter.drawEllipse(star, size, size);
        }
        // A few bright stars with rays.
        for (int i = 0; i < 7; ++i) {
            // Bright stars stay in the upper part: with the area's top at 0, the height bound
            // bottom() * 0.6 keeps them above about y 179.
            const QPointF star(
                random.uniform(area.left(), area.right()), random.uniform(area.top(), area.bottom() * 0.6));
            const double reach = random.uniform(3.0, 5.5);
            // The rays are drawn with a thin translucent pen; the pen is then cleared so the
            // bright core has no outline.
            painter.setPen(QPen(QColor(255, 255, 230, 170), 0.7));
            painter.drawLine(star - QPointF(reach, 0.0), star + QPointF(reach, 0.0));
            painter.drawLine(star - QPointF(0.0, reach), star + QPointF(0.0, reach));
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(255, 255, 235));
            painter.drawEllipse(star, 1.3, 1.3);
        }
    }

    void draw_crescent(QPainter& painter, QPointF centre, double radius)
    {
        // The glow reaches 2.6 radii and fades to full transparency; for the 16-pixel moon it ends
        // about 41.6 pixels out.
        QRadialGradient glow(centre, radius * 2.6);
        glow.setColorAt(0.0, QColor(255, 244, 200, 90));
        glow.setColorAt(1.0, QColor(255, 244, 200, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(glow);
        painter.drawEllipse(centre, radius * 2.6, radius * 2.6);

        QPainterPath moon;
        moon.addEllipse(centre, radius, radius);
        QPainterPath bite;
        // The bite is shifted right and slightly up and is 0.85 of the moon's size. Subtracting it
        // leaves a crescent lit on the left; at (446,34) with radius 16, the bite's centre is
        // (453.2,30.8) and its radius 13.6.
        bite.addEllipse(centre + QPointF(radius * 0.45, -radius * 0.2), radius * 0.85, radius * 0.85);
        painter.fillPath(moon.subtracted(bite), QColor(255, 240, 176));
    }

    // A dark hill line at the bottom for the cards to rise from.
    void draw_hills(QPainter& painter)
    {
        QPainterPath hills;
        // The ridge runs from y 270 through curves to y 250 at the right edge, then the path
        // closes along the bottom at y 298.
        hills.moveTo(0.0, 270.0);
        hills.quadTo(120.0, 240.0, 240.0, 262.0);
        hills.quadTo(360.0, 280.0, 479.0, 250.0);
        hills.lineTo(479.0, 298.0);
        hills.lineTo(0.0, 298.0);
        hills.closeSubpath();
        painter.fillPath(hills, QColor(10, 14, 36));
    }

    // The cards spread over forty degrees about a point far below the picture, each with its shadow.
    void draw_card_fan(QPainter& painter, const QList<QImage>& fan)
    {
        // The pivot lies below the picture at y 420. With the card spanning −310 to −200 above it,
        // an upright card covers y 110 to 220.
        const QPointF pivot(239.5, 420.0);
        // Cards are spaced evenly from −20° to +20°; nine cards stand 5° apart. A single card gets
        // no spread and leans at −20°, and an empty list draws nothing.
        const double spread = fan.size() > 1 ? 40.0 / (fan.size() - 1) : 0.0;
        for (qsizetype i = 0; i < fan.size(); ++i) {
            const double angle = -20.0 + spread * static_cast<double>(i);
            painter.save();
            painter.translate(pivot);
            painter.rotate(angle);
            const QRectF card(-40.0, -310.0, 80.0, 110.0);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0, 0, 0, 90));
            // The shadow is offset in the rotated frame and drawn first, so the card image covers
            // all of it except the offset rim.
            painter.drawRoundedRect(card.translated(3.0, 3.0), 3.0, 3.0);
            painter.drawImage(card, fan[i]);
            painter.restore();
        }
    }

    // The program's name in gold letters with a drop shadow, across the top of the picture.
    void draw_title(QPainter& painter, int picture_width)
    {
        QFont title_font(QStringLiteral("DejaVu Serif"));
        title_font.setBold(true);
        title_font.setPixelSize(48);
        const QString title = QString::fromUtf8("Зеливорната");
        QPainterPath title_path;
        title_path.addText(0.0, 0.0, title_font, title);
        const QRectF bounds = title_path.boundingRect();
        // The text is laid out at the origin, then shifted so its bounding box is centred
        // horizontally, moved 10 pixels left, and given a baseline at y 68.
        title_path.translate(std::round((picture_width - bounds.width()) / 2.0 - bounds.left()) - 10.0, 68.0);

        painter.save();
        // The shadow fills the same path 3 pixels down and right before the gold title is drawn
        // over it.
        painter.translate(3.0, 3.0);
        painter.fillPath(title_path, QColor(0, 0, 0, 150));
        painter.restore();
        // The gradient spans y 30 to 75 in picture coordinates, around the title's baseline at 68,
        // so the letters pass from pale to deep gold.
        QLinearGradient gold(0.0, 30.0, 0.0, 75.0);
        gold.setColorAt(0.0, QColor(255, 240, 160));
        gold.setColorAt(0.5, QColor(240, 190, 50));
        gold.setColorAt(1.0, QColor(196, 120, 20));
        painter.setPen(QPen(QColor(90, 40, 10), 1.4));
        painter.setBrush(gold);
        painter.drawPath(title_path);
    }

    void draw_subtitle(QPainter& painter, int picture_width)
    {
        QFont subtitle_font(QStringLiteral("DejaVu Serif"));
        subtitle_font.setItalic(true);
        subtitle_font.setPixelSize(16);
        painter.setFont(subtitle_font);
        painter.setPen(QColor(200, 210, 255));
        // The subtitle is centred in a 22-pixel band starting at y 80, just under the title.
        painter.drawText(
            QRectF(0.0, 80.0, picture_width, 22.0), Qt::AlignCenter, QString::fromUtf8("гадание на девяти картах"));
    }

} // namespace

QImage draw_about_picture(const QList<QImage>& fan)
{
    // RGB32 has no alpha, and the sky fill that comes first covers every pixel, so no pixel is
    // left as the image was allocated.
    QImage image(479, 298, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Smooth pixmap transforms keep the rotated card images from looking jagged.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF area(0.0, 0.0, image.width(), image.height());
    draw_star_sky(painter, area);
    draw_crescent(painter, QPointF(446.0, 34.0), 16.0);
    draw_hills(painter);
    draw_card_fan(painter, fan);
    draw_title(painter, image.width());
    draw_subtitle(painter, image.width());
    return image;
}

} // namespace pictures
