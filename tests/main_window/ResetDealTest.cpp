#include "MainWindowFixture.h"

#include "main_window/PileLayout.h"

TEST_F(MainWindowTest, PileIsAStairOfFiveGroups)
{
    start();
    auto& w = main();
    struct Group {
        int first, last;
        float left, top;
    };
    Group const groups[] = { { 0, 8, 4175, 240 }, { 9, 15, 4145, 270 }, { 16, 22, 4115, 300 }, { 23, 29, 4085, 330 },
        { 30, 35, 4055, 360 } };
    for (auto const& g : groups) {
        for (int i = g.first; i <= g.last; ++i) {
            EXPECT_FLOAT_EQ(w.Рубашка(i).left(), g.left) << i;
            EXPECT_FLOAT_EQ(w.Рубашка(i).top(), g.top) << i;
            EXPECT_TRUE(w.Рубашка(i).visible());
        }
    }
}

TEST_F(MainWindowTest, ResetInTheMiddleOfAFlightRestoresTheTable)
{
    start();
    auto& w = main();
    run([&] {
        // A deal under way: two cards on their places, a third in flight with
        // its back hidden halfway, a back out on the right, every timer running.
        w.Расклад(0).set_picture(w.Карта(10).picture());
        w.Расклад(0).set_tool_tip_text(CardMeaning(10));
        w.Расклад(0).z_order(0);
        w.Расклад(1).set_picture(w.Карта(35).picture());
        w.Расклад(1).set_tool_tip_text(CardMeaning(35));
        w.Рубашка(20).set_visible(false);
        w.Рубашка(20).move(1775, 1440, 1065, 1440);
        w.Рубашка(3).set_left(6275);
        w.ЛевыйЗабой.set_visible(false);
        fields().Deck[0] = 11;
        fields().DrawnCount = 3;
        w.Inter.set_enabled(true);
        w.Timer1.set_enabled(true);
        w.Timer3.set_enabled(true);
        w.Timer5.set_enabled(true);
        w.Command1.set_caption("Подождите");
        w.Command1.set_enabled(false);
        w.ResetDeal();
    });
    auto const& timers = h->runtime().timers();
    EXPECT_FALSE(timers.armed(w.Timer1));
    EXPECT_FALSE(timers.armed(w.Timer3));
    EXPECT_FALSE(timers.armed(w.Timer5)) << "the button is not given back a second later";
    EXPECT_TRUE(timers.armed(w.Timer2));
    EXPECT_TRUE(timers.armed(w.Timer4));
    EXPECT_EQ(fields().DrawnCount, 0);
    EXPECT_FALSE(w.Inter.enabled());
    EXPECT_TRUE(w.ЛевыйЗабой.visible());
    for (int i = 0; i <= 35; ++i) {
        EXPECT_EQ(fields().Deck[static_cast<std::size_t>(i)], i);
        EXPECT_TRUE(w.Рубашка(i).visible()) << i;
        EXPECT_FLOAT_EQ(w.Рубашка(i).left(), pile_layout::position_of(i).left) << i;
        EXPECT_FLOAT_EQ(w.Рубашка(i).top(), pile_layout::position_of(i).top) << i;
    }
    for (int p = 0; p <= 8; ++p) {
        EXPECT_FALSE(w.Расклад(p).picture()) << p;
        EXPECT_EQ(w.Расклад(p).tool_tip_text(), "") << p;
        EXPECT_GT(stack_rank(w.Shape1(MirvaneFRMDefinition::places[p].marker)), stack_rank(w.Расклад(p)))
            << "every emptied place shows its marker again";
    }
    EXPECT_EQ(w.Command1.caption(), "Начать\rсдачу");
    EXPECT_TRUE(w.Command1.enabled());

    // Time passes: nothing gives the button back or moves the pile.
    h->advance(2000);
    EXPECT_EQ(w.Command1.caption(), "Начать\rсдачу");
    EXPECT_FLOAT_EQ(w.Рубашка(3).left(), 4175);
}

// A caller resets the table in the middle of a deal and lets the pile move on:
// the pile, the banner sequence and the menus carry on as they were, and the
// rest of the window stays as it was.
TEST_F(MainWindowTest, ResetLeavesTheDealGoingAsItWas)
{
    start(1);
    auto& w = main();
    h->set_time_of_day(1000.0);
    h->press(w, rt::Key::F3);
    // Out, back, out again, and back as far as back 10, which is still out.
    tick(w.Timer1, 3 * 144 + 4 * 10);
    for (int i = 0; i <= 35; ++i)
        ASSERT_EQ(w.Рубашка(i).left() == pile_layout::position_of(i).left, i < 10) << i;
    ASSERT_EQ(w.Label1.picture(), w.Message1(1).picture()) << "the first call, since second 1003";
    run([&] {
        w.ResetDeal();
        w.Timer1.set_enabled(true);
    });
    EXPECT_EQ(w.Label1.picture(), w.Message1(1).picture());
    EXPECT_FALSE(w.GetPush.enabled());
    EXPECT_TRUE(w.StopPush.enabled());
    EXPECT_EQ(w.Mnu.caption(), "&Гадалка");
    auto const design = w.Picture4(mdl().ScinIndex).picture();
    EXPECT_EQ(w.Image3.picture(), design);
    for (int i = 0; i <= 35; ++i)
        EXPECT_EQ(w.Рубашка(i).picture(), design);
    EXPECT_FLOAT_EQ(w.self().height(), 6720);
    EXPECT_EQ(read_settings(), std::string("\0\1", 2)) << "the settings file is not written";

    // The pile is still coming back from back 10 on: each of backs 10 to 35 is
    // found home in a tick, the last one turns the pile, then back 35 leaves.
    tick(w.Timer1, 26);
    for (int i = 0; i <= 35; ++i)
        EXPECT_FLOAT_EQ(w.Рубашка(i).left(), pile_layout::position_of(i).left) << i;
    tick(w.Timer1);
    EXPECT_FLOAT_EQ(w.Рубашка(35).left(), 4755);
    // The calls keep counting from the deal's first tick.
    h->advance(static_cast<std::int64_t>((1015.5 - h->runtime().timer()) * 1000));
    EXPECT_EQ(w.Label1.picture(), w.Message2(1).picture()) << "the second call, since second 1015";

    // A stopped deal stays stopped: the pile ends it with the half pass in progress.
    h->press(w, rt::Key::F2);
    run([&] {
        w.ResetDeal();
        w.Timer1.set_enabled(true);
    });
    for (int guard = 0; guard < 300 && running(w.Timer1); ++guard)
        tick(w.Timer1);
    EXPECT_FALSE(running(w.Timer1));
    EXPECT_EQ(w.Command1.caption(), "Начать\rсдачу");
}

// What runs between deals runs on through a reset: the pick counter, so that
// the card that comes depends on the time since the window loaded ...
TEST_F(MainWindowTest, ResetKeepsThePickCounterCounting)
{
    start();
    auto& w = main();
    tick(w.Timer2, 17);
    run([&] { w.ResetDeal(); });
    h->press(w, rt::Key::F3); // which resets the table too
    h->click(w.Command1);
    int picks = 17;
    while (w.Расклад(0).tool_tip_text().empty())
        picks += h->step() == &w.Timer2;
    EXPECT_EQ(w.Расклад(0).picture(), w.Карта(picks).picture())
        << "the pack in order, the card picked by the counter's ticks since the load";
}

// ... and the banner strip's drift.
TEST_F(MainWindowTest, ResetKeepsTheStripDrifting)
{
    start();
    auto& w = main();
    // Right since the 62nd tick and down since the 92nd, far from either turn.
    tick(w.Timer4, 95);
    float const left = w.Label1.left(), top = w.Label1.top();
    run([&] { w.ResetDeal(); });
    EXPECT_FLOAT_EQ(w.Label1.left(), left);
    EXPECT_FLOAT_EQ(w.Label1.top(), top);
    tick(w.Timer4);
    EXPECT_FLOAT_EQ(w.Label1.left(), left + 15);
    EXPECT_FLOAT_EQ(w.Label1.top(), top + 15);
}
