#pragma once

// The deal button's captions. The button's click reads the deal's state back
// from its caption, so every procedure that sets one uses these very texts.
// Two-line captions join their words with a lone carriage return.
namespace deal_captions {

constexpr char const* draw = "Тянуть\rкарту";
constexpr char const* interpret = "Интерпре-\rтация";
constexpr char const* start = "Начать\rсдачу";
constexpr char const* wait = "Подождите";

}

// The deal button's looks, each spelt out once: its caption, the icons it shows
// (an index of the hidden icon store Picture3) up and while held down, and
// whether it can be pressed. The main window shows one with show_deal_button.
namespace deal_button {

// The icons of Picture3.
constexpr int right_arrow = 0;
constexpr int down_arrow = 1;
constexpr int info = 2;
constexpr int heart = 3;
// The button keeps the icons it has.
constexpr int same_icons = -1;

struct Look {
    char const* caption;
    int picture;
    int down_picture;
    bool enabled;
};

// Starts a deal, with the heart.
constexpr Look ready_to_start { deal_captions::start, heart, heart, true };
// Draws a card, with the right arrow, which points down while held.
constexpr Look awaiting_draw { deal_captions::draw, right_arrow, down_arrow, true };
// Draws again a second after a draw, still with the arrows.
constexpr Look draw_again { deal_captions::draw, same_icons, same_icons, true };
// Opens the interpretation, with the info sign.
constexpr Look ready_to_interpret { deal_captions::interpret, info, info, true };
// Asks to wait, disabled, with the icons it had.
constexpr Look waiting { deal_captions::wait, same_icons, same_icons, false };

}
