#pragma once

#include "bench/frame_watch/Image.h"
#include "bench/frame_watch/PlaceLook.h"
#include "bench/frame_watch/Program.h"

namespace frame_watch {

// A new deal: F3 and the button asks for a card; returns the button then.
Image start_deal(Program& p);

// Space draws a card; returns place 0 once the card is face up and the button
// asks for the next.
Image draw_one(Program& p, PlaceLook const& look, Image const& draw_button);

// Draws `cards` cards, each once the button asks for it.
void draw_cards(Program& p, Image const& draw_button, int cards);

// Enter closes the interpretation, and the keyboard goes back to the main window.
void close_interpretation(Program& p);

}
