#pragma once

#include "deck/Card.h"

class QPainter;

namespace pictures {

// The ranks that show a figure, in the order of Rank.
enum class Court { Jack, Queen, King };

// The double-ended figure of a jack, queen or king in its frame in the middle of the face, with the suit sign in
// the frame's corners.
void draw_court(QPainter& painter, Court court, Suit suit);

} // namespace pictures
