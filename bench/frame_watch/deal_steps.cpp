/*
 * Steps of a deal, driven by keys, each waiting on what the screen shows. A wait that runs out
 * throws Stuck, so the caller leaves the try out.
 */
#include "bench/frame_watch/deal_steps.h"

#include "bench/frame_watch/Stuck.h"
#include "bench/frame_watch/keys.h"
#include "bench/frame_watch/program_layout.h"
#include "bench/frame_watch/timing.h"

namespace frame_watch {

Image start_deal(Program& p)
{
    Image const start_button = p.settle(button_area, 100);
    p.key(key_f3);
    // The button as it settled before F3 is the reference: any change shows that the deal began.
    // Settling again gives the draw button that later steps compare with.
    must(wait_until([&] { return !(p.grab(button_area) == start_button); }, 2000), "F3 starts no deal");
    return p.settle(button_area, 100);
}

Image draw_one(Program& p, PlaceLook const& look, Image const& draw_button)
{
    p.key(key_space);
    must(wait_until(
             [&] {
                 Image const now = p.grab(place0_area);
                 return look.card(now) && !look.marker(now);
             },
             4000),
        "no card turned face up after Space");
    must(wait_until([&] { return p.grab(button_area) == draw_button; }, 3000),
        "the button does not ask for a card again");
    return p.settle(place0_area, 50);
}

void draw_cards(Program& p, Image const& draw_button, int cards)
{
    for (int card = 1; card <= cards; ++card) {
        must(
            wait_until([&] { return p.grab(button_area) == draw_button; }, 4000), "the button does not ask for a card");
        p.key(key_space);
        // Waiting for the button to change keeps to one Space per card; without it, the next wait
        // would pass at once on the unchanged button.
        must(wait_until([&] { return !(p.grab(button_area) == draw_button); }, 1000), "Space draws no card");
    }
}

void close_interpretation(Program& p)
{
    p.type_into("Интерпретация...");
    p.key(key_return);
    must(wait_until([&] { return !p.shows("Интерпретация..."); }, 2000), "Enter does not close the interpretation");
    p.activate();
    p.settle(button_area, 200);
}

}
