// Watches the real program on an X display (run it through run_frame_watch.sh,
// on Xvfb): a plain X client that types at the program through XTest and reads
// regions of the screen back in a tight loop, a capture every 0.3 ms or so,
// keeping every distinct capture with its time. It measures two faults.
//
// Frames the program never had, in the captures around a key (on one running
// program):
//   1. F3 from a table at rest: the pile is not the whole stair;
//   2. the draw of that card: place 0 shows the card's face under its marker;
//      F2 once the card is face up: the pile is not the whole stair once the
//      table has begun to clear; place 0 shows the card's face and its marker
//      at once; the button still reads "Тянуть карту" once the table has begun
//      to clear;
//   3. F2 right after that F3: around the reset at the end of the pile's half
//      pass, the pile is not the whole stair, or the bare table shows where
//      the stair has a back; told apart by where the half pass ends, far
//      right or at home.
//   7. deal after deal, the ninth draw: from the interpretation window's
//      first look on, a frame that is not its final look, or a label that
//      shows the deal before's reading.
// Keys typed ahead, two steps sent in one burst (the program started afresh
// for each try):
//   4. F7 then F3 with nine cards dealt and the interpretation closed again,
//      and a click on the button "Интерпретация" then F3: a new deal starts
//      behind the interpretation window;
//   5. F1 then Space while a draw is awaited: a card is drawn behind the help
//      window;
//   6. the same pairs with 20 and 100 ms between the two steps.
// And C: place 0's tool tip showing, F2 with the pointer still there and a
// move within the place: a second later, a tip still shows.
//
// Usage: frame_watch PROGRAM FRAME_TRIES KEY_TRIES WM_LABEL
// One row per check goes to standard output: check, WM_LABEL, tries, tries
// with a bad frame or the wrong outcome, bad frames, those seen by one capture
// only, and the longest run of bad frames in ms; then a line on the capture
// rate. Each try is told on standard error. Nothing here fails on a figure.

#include "bench/frame_watch/Display.h"
#include "bench/frame_watch/Row.h"
#include "bench/frame_watch/checks.h"
#include "bench/frame_watch/report.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace frame_watch;
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s PROGRAM FRAME_TRIES KEY_TRIES WM_LABEL\n", argv[0]);
        return 2;
    }
    std::string const path = argv[1];
    int const tries = std::max(1, std::atoi(argv[2]));
    int const key_tries = std::max(1, std::atoi(argv[3]));
    std::string const label = argv[4];
    try {
        Display display;
        std::vector<Row> rows;
        if (runs('1') || runs('2') || runs('3'))
            watch_resets(display, path, tries, rows);
        type_ahead(display, path, key_tries, rows);
        if (runs('7'))
            watch_readings(display, path, tries, rows);
        if (runs('C'))
            tool_tip(display, path, key_tries, rows);
        print_report(rows, label);
    } catch (std::exception const& e) {
        std::fprintf(stderr, "frame_watch: %s\n", e.what());
        return 1;
    }
    return 0;
}
