/*
 * Draws small bitmaps in exactly two colours: text banners in a given ink on banner_ground, and a
 * yellow smiley. Each is painted with antialiasing off, then passed through two_colours so every
 * pixel snaps to ink or ground. draw_banner searches downward for the largest font that fits and
 * centres the text with its optional tail. draw_indexed_smiley turns the smiley into an 8-bit
 * indexed image with a two-entry palette.
 */
#include "banners.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace pictures {

namespace {

    const QColor smiley_yellow(255, 255, 0);

    // Every pixel becomes whichever of the two colours it is nearer to, so that not a single blended pixel
    // survives, whatever the font engine did at the edges.
    QImage two_colours(const QImage& drawn, const QColor& ink, const QColor& ground)
    {
        QImage result(drawn.size(), QImage::Format_RGB888);
        // This is the squared RGB distance; a tie goes to the ground because the comparison is
        // strict.
        auto distance = [](QRgb a, const QColor& b) {
            const int red = qRed(a) - b.red();
            const int green = qGreen(a) - b.green();
            const int blue = qBlue(a) - b.blue();
            return red * red + green * green + blue * blue;
        };
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb pixel = drawn.pixel(x, y);
                result.setPixelColor(x, y, distance(pixel, ink) < distance(pixel, ground) ? ink : ground);
            }
        }
        return result;
    }

    QFont banner_font(int pixel_size, bool italic)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setItalic(italic);
        font.setPixelSize(pixel_size);
        // No antialiasing and full hinting ask the font engine for crisp single-colour glyph
        // edges.
        font.setStyleStrategy(QFont::NoAntialias);
        font.setHintingPreference(QFont::PreferFullHinting);
        return font;
    }

    void draw_smiley_face(QPainter& painter)
    {
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(smiley_yellow, 2.0));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QRect(1, 3, 27, 29));
        painter.setPen(Qt::NoPen);
        painter.setBrush(smiley_yellow);
        painter.drawEllipse(QRect(9, 11, 4, 6));
        painter.drawEllipse(QRect(17, 11, 4, 6));
        painter.setPen(QPen(smiley_yellow, 2.0));
        painter.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. From
        // 200° over 140° the arc covers the lower side, which forms the mouth.
        painter.drawArc(QRect(7, 12, 16, 13), 200 * 16, 140 * 16);
    }

} // namespace

QImage draw_banner(QSize size, const QColor& ink, bool italic, const BannerText& text)
{
    // The largest size at which the whole line fits the bitmap with a small margin.
    QFont font;
    double text_advance = 0.0;
    double gap = 0.0;
    double advance = 0.0;
    QRectF ink_box;
    // Sizes from 40 down to 7 are tried. If none fits, the loop ends holding the size-7 font and
    // its measures.
    for (int pixel_size = 40; pixel_size > 6; --pixel_size) {
        font = banner_font(pixel_size, italic);
        const QFontMetricsF metrics(font);
        text_advance = metrics.horizontalAdvance(text.text);
        // A tail stands 1.2 font sizes after the text; at 20 pixels that is a 24-pixel gap.
        gap = text.tail.isEmpty() ? 0.0 : pixel_size * 1.2;
        advance = text_advance + gap + metrics.horizontalAdvance(text.tail);
        // The tight box of the whole line gives its ink height, which is used both for the fit and
        // for vertical centring.
        ink_box = metrics.tightBoundingRect(text.text + text.tail);
        if (advance <= size.width() - 8.0 && ink_box.height() <= size.height() - 4.0)
            break;
    }

    QImage canvas(size, QImage::Format_RGB32);
    canvas.fill(banner_ground);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font);
    painter.setPen(ink);
    // The baseline centres the ink box; for a 35-pixel height and an ink box 21 high with top −17,
    // it is round(7 + 17) = 24.
    const double baseline = std::round((size.height() - ink_box.height()) / 2.0 - ink_box.top());
    const double left = std::round((size.width() - advance) / 2.0);
    painter.drawText(QPointF(left, baseline), text.text);
    if (!text.tail.isEmpty())
        painter.drawText(QPointF(std::round(left + text_advance + gap), baseline), text.tail);
    painter.end();
    // Snapping after painting catches any blended pixels the font engine drew despite the hints.
    return two_colours(canvas, ink, banner_ground);
}

QImage draw_smiley()
{
    QImage canvas(30, 35, QImage::Format_RGB32);
    canvas.fill(banner_ground);
    QPainter painter(&canvas);
    draw_smiley_face(painter);
    painter.end();
    return two_colours(canvas, smiley_yellow, banner_ground);
}

QImage draw_indexed_smiley()
{
    const QImage face = draw_smiley();
    QImage indexed(face.size(), QImage::Format_Indexed8);
    // Index 0 is the ground and index 1 the yellow.
    indexed.setColorTable({ banner_ground.rgb(), smiley_yellow.rgb() });
    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x)
            indexed.setPixel(x, y, face.pixelColor(x, y) == smiley_yellow ? 1 : 0);
    }
    return indexed;
}

} // namespace pictures
