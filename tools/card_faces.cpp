/*
 * Paints the face of one card as a 67 x 92 RGB image. draw_card_face derives rank and suit from
 * the card index and frames the face. It then draws pips for six to ten, a court figure for the
 * ranks from Jack below Ace, or the ace design. Last comes the rank label with its suit in the
 * top-left corner and again, after turning the painter 180 degrees about the card's centre, in the
 * bottom-right.
 */
#include "card_faces.h"

#include "card_face_geometry.h"
#include "court_figures.h"
#include "suits.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <vector>

namespace pictures {

namespace {

    // In the order of Rank.
    const std::array<const char*, 9> rank_labels = { "6", "7", "8", "9", "10", "J", "Q", "K", "A" };

    // The label is centred in a 14-pixel-wide column at the top-left with the suit pip under it;
    // the bottom-right copy comes from the caller transforming the painter.
    void draw_corner_index(QPainter& painter, Rank rank, Suit suit)
    {
        const QColor ink = suit_colour(suit);
        const QString label = QString::fromLatin1(rank_labels[static_cast<std::size_t>(rank)]);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setBold(true);
        font.setPixelSize(12);
        if (label.size() > 1) {
            // "10" has to fit the same narrow column as the single letters.
            font.setStretch(QFont::Condensed);
            font.setLetterSpacing(QFont::AbsoluteSpacing, -1.0);
        }
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(QRectF(0.0, 2.0, 14.0, 13.0), Qt::AlignCenter, label);
        draw_suit(painter, suit, QRectF(2.5, 15.5, 9.0, 10.0), ink);
    }

    // Places pips on columns at x 21 and 46 and on the centre line. Up to 8 uses rows at 16, 46
    // and 76: six pips, a seventh at 31 for counts 7 and 8, and an eighth at 61 for 8. Above 8
    // uses four rows 20 apart, then one centre pip for 9, or two at 26 and 66 for any other count,
    // so 10 gives ten pips.
    std::vector<QPointF> pip_centres(int count)
    {
        constexpr double left = 21.0;
        constexpr double middle = centre_x;
        constexpr double right = 46.0;
        std::vector<QPointF> centres;
        if (count <= 8) {
            for (double y : { 16.0, centre_y, 76.0 }) {
                centres.emplace_back(left, y);
                centres.emplace_back(right, y);
            }
            if (count >= 7)
                centres.emplace_back(middle, 31.0);
            if (count == 8)
                centres.emplace_back(middle, 61.0);
        } else {
            for (double y : { 16.0, 36.0, 56.0, 76.0 }) {
                centres.emplace_back(left, y);
                centres.emplace_back(right, y);
            }
            if (count == 9) {
                centres.emplace_back(middle, centre_y);
            } else {
                centres.emplace_back(middle, 26.0);
                centres.emplace_back(middle, 66.0);
            }
        }
        return centres;
    }

    void draw_pips(QPainter& painter, int count, Suit suit)
    {
        // Nine and ten pips get smaller symbols so the four-row layout does not crowd.
        const QSizeF size = count >= 9 ? QSizeF(10.5, 12.0) : QSizeF(12.0, 13.5);
        for (const QPointF& centre : pip_centres(count)) {
            // Each pip is drawn around the origin after translating to its centre, so the
            // 180-degree turn spins it in place. A pip on the centre line itself, like the ninth
            // at 46, stays upright, since the test needs more than half a pixel below it.
            painter.save();
            painter.translate(centre);
            // Pips of the lower half stand on their heads, as on a printed card.
            if (centre.y() > centre_y + 0.5)
                painter.rotate(180.0);
            draw_suit(painter, suit, QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), suit_colour(suit));
            painter.restore();
        }
    }

    // Aces other than spades get one large pip. The spade ace adds two rings and sixteen dots
    // every 22.5 degrees at radius 22.75, midway between the rings at 24 and 21.5.
    void draw_ace(QPainter& painter, Suit suit)
    {
        const QColor ink = suit_colour(suit);
        if (suit != Suit::Spades) {
            draw_suit(painter, suit, QRectF(centre_x - 14.0, centre_y - 16.0, 28.0, 32.0), ink);
            return;
        }
        // The ace of spades carries the maker's ornament: a ringed, decorated pip.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ink, 1.0));
        painter.drawEllipse(QPointF(centre_x, centre_y), 24.0, 24.0);
        painter.setPen(QPen(ink, 0.6));
        painter.drawEllipse(QPointF(centre_x, centre_y), 21.5, 21.5);
        painter.setBrush(ink);
        painter.setPen(Qt::NoPen);
        for (int i = 0; i < 16; ++i) {
            painter.save();
            painter.translate(centre_x, centre_y);
            painter.rotate(i * 22.5);
            painter.drawEllipse(QPointF(0.0, -22.75), 0.9, 0.9);
            painter.restore();
        }
        const QRectF box(centre_x - 15.0, centre_y - 17.0, 30.0, 34.0);
        draw_suit(painter, suit, box, ink);
        // After translating to the box and scaling by its size, coordinates run 0..1 across the
        // box, so the white inner outline and dots are fractions. The 0.03 pen becomes 0.9 pixels
        // across and about 1 down, and the centre dot of 0.07 by 0.06 becomes 2.1 by about 2
        // pixels, nearly round. The shrink scales by 0.62 and 0.6 about the point (0.5, 0.45).
        painter.save();
        painter.translate(box.topLeft());
        painter.scale(box.width(), box.height());
        QPainterPath inner = suit_shape(suit);
        QTransform shrink;
        shrink.translate(0.5, 0.45);
        shrink.scale(0.62, 0.6);
        shrink.translate(-0.5, -0.45);
        painter.setPen(QPen(Qt::white, 0.03));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(shrink.map(inner));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(0.5, 0.5), 0.07, 0.06);
        painter.drawEllipse(QPointF(0.5, 0.3), 0.035, 0.03);
        painter.drawEllipse(QPointF(0.34, 0.55), 0.035, 0.03);
        painter.drawEllipse(QPointF(0.66, 0.55), 0.035, 0.03);
        painter.restore();
    }

} // namespace

QImage draw_card_face(CardIndex card)
{
    const Rank rank = card_rank(card);
    const Suit suit = card_suit(card);

    QImage image(face_width, face_height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.setPen(QPen(QColor(110, 110, 110), 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(0.5, 0.5, face_width - 1.0, face_height - 1.0));

    // Ranks below Jack are pip cards; those from Jack up to Ace become courts numbered from 0 by
    // their distance from Jack.
    if (rank < Rank::Jack)
        draw_pips(painter, 6 + static_cast<int>(rank), suit); // from six pips on the six to ten on the ten
    else if (rank < Rank::Ace)
        draw_court(painter, static_cast<Court>(static_cast<int>(rank) - static_cast<int>(Rank::Jack)), suit);
    else
        draw_ace(painter, suit);

    // The corner index comes last, over pips or figure. The second copy follows a move to the far
    // corner and a 180-degree turn, which maps each point (x, y) to (67 - x, 92 - y). The painter
    // is left turned when the image is returned.
    draw_corner_index(painter, rank, suit);
    painter.translate(face_width, face_height);
    painter.rotate(180.0);
    draw_corner_index(painter, rank, suit);
    return image;
}

} // namespace pictures
