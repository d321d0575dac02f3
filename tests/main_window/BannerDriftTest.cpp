/*
 * Checks that the banner strip Label1 drifts one 15-twip step in each direction on every Timer4
 * tick, and turns at the window's margins. The smileys Picture1 and Picture2 move only sideways
 * with it. The strip stays put while the window is minimized. A reset of other state does not
 * disturb this drift.
 */
#include "MainWindowFixture.h"

TEST_F(MainWindowTest, StripDriftsOnASlantWithItsSmileys)
{
    start();
    auto& w = main();
    EXPECT_FLOAT_EQ(w.Picture1.left(), 480);
    EXPECT_FLOAT_EQ(w.Picture2.left(), 8160);
    tick(w.Timer4);
    // One step left and up: 960 - 15 and 5520 - 15.
    EXPECT_FLOAT_EQ(w.Label1.left(), 945);
    EXPECT_FLOAT_EQ(w.Label1.top(), 5505);
    EXPECT_FLOAT_EQ(w.Picture1.left(), 55);
    EXPECT_FLOAT_EQ(w.Picture2.left(), 8405);
    EXPECT_FLOAT_EQ(w.Picture1.top(), 5360) << "the smileys follow sideways only";
}

TEST_F(MainWindowTest, StripTurnsAtItsMargins)
{
    start();
    auto& w = main();
    // Up to 5280 on the 16th tick, then down to 5565 on the 19th after it.
    tick(w.Timer4, 15);
    EXPECT_FALSE(fields().BannerDown);
    // The 16th tick brings the top to 5520 - 16 × 15 = 5280, where the strip turns down.
    tick(w.Timer4);
    EXPECT_FLOAT_EQ(w.Label1.top(), 5280);
    EXPECT_TRUE(fields().BannerDown);
    // 5280 + 19 × 15 = 5565, the lower turn.
    tick(w.Timer4, 19);
    EXPECT_FLOAT_EQ(w.Label1.top(), 5565);
    EXPECT_FALSE(fields().BannerDown);
    EXPECT_LE(w.Label1.top() + w.Label1.height(), w.client_height());

    // Left to 30 on the 62nd tick, then right to 2475 on the 163rd after it.
    tick(w.Timer4, 62 - 35);
    // 35 ticks are done (15 + 1 + 19), so this is tick 62: 960 - 62 × 15 = 30.
    EXPECT_FLOAT_EQ(w.Label1.left(), 30);
    EXPECT_TRUE(fields().BannerRight);
    EXPECT_FLOAT_EQ(w.Picture1.left(), -860);
    tick(w.Timer4);
    EXPECT_FLOAT_EQ(w.Label1.left(), 45);
    // 45 + 162 × 15 = 2475, the right turn.
    tick(w.Timer4, 162);
    EXPECT_FLOAT_EQ(w.Label1.left(), 2475);
    EXPECT_FALSE(fields().BannerRight);
    EXPECT_FLOAT_EQ(w.Picture2.left(), 9935);
}

TEST_F(MainWindowTest, StripPausesWhileTheWindowIsMinimized)
{
    start();
    auto& w = main();
    h->runtime().window_state_changed(w, rt::WindowState::Minimized);
    // Half a second passes minimized, and the strip stays at its starting 960.
    h->advance(500);
    EXPECT_FLOAT_EQ(w.Label1.left(), 960);
    h->runtime().window_state_changed(w, rt::WindowState::Normal);
    tick(w.Timer4);
    EXPECT_FLOAT_EQ(w.Label1.left(), 945);
}

TEST_F(MainWindowTest, WiderStripTurnsAtOnce)
{
    start();
    auto& w = main();
    run([&] {
        fields().BannerRight = true;
        w.Label1.set_left(2400);
        w.Label1.set_width(7600); // a picture wider than the strip
    });
    // One step right reaches 2415, already past 9600 - 7600 - 120 = 1880, so this same tick turns
    // it.
    tick(w.Timer4);
    EXPECT_FLOAT_EQ(w.Label1.left(), 2415);
    EXPECT_FALSE(fields().BannerRight) << "beyond 9600 - 7600 - 120";
}
