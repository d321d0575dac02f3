#include "runtime/FramePacer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace {

// A pacer on a made-up clock, with frame slots of 20 ms while no timer runs.
struct Pacing : testing::Test {
    std::int64_t now { 0 };
    rt::FramePacer pacer { [this] { return now; }, 20.0 };
};

}

TEST_F(Pacing, AFrameShowsAtOnceOncePerSlotAndElseAtTheNextSlot)
{
    now = 5;
    EXPECT_EQ(pacer.frame_delay(std::nullopt), 0) << "this slot has not shown";
    pacer.frame_shown();
    EXPECT_TRUE(pacer.slot_shown());
    EXPECT_EQ(pacer.frame_delay(std::nullopt), 15) << "at the start of the next slot";
    now = 19;
    EXPECT_EQ(pacer.frame_delay(std::nullopt), 1);
    now = 20;
    EXPECT_FALSE(pacer.slot_shown());
    EXPECT_EQ(pacer.frame_delay(std::nullopt), 0);
}

// Changes made after this slot's frame wait for the wake-up of the next tick
// when it comes before the next slot ends: that frame comes with the tick's
// changes. A tick due later leaves the frame to its own timer.
TEST_F(Pacing, ATickDueBeforeTheNextSlotEndsSeesToTheFrame)
{
    now = 25;
    pacer.frame_shown();
    EXPECT_EQ(pacer.frame_delay(30), std::nullopt) << "due in this slot";
    EXPECT_EQ(pacer.frame_delay(40), std::nullopt) << "due as the next slot begins";
    EXPECT_EQ(pacer.frame_delay(59), std::nullopt) << "due within the next slot";
    EXPECT_EQ(pacer.frame_delay(60), 15) << "due after the next slot";
}

TEST(FramePacer, TheDisplaysFrameIsTheScreensUnlessItsRateIsImplausible)
{
    EXPECT_DOUBLE_EQ(rt::FramePacer::display_frame_ms(50.0), 20.0);
    EXPECT_DOUBLE_EQ(rt::FramePacer::display_frame_ms(144.0), 1000.0 / 144.0);
    for (double rate : { 0.0, -60.0, 19.0, 1000.0 })
        EXPECT_DOUBLE_EQ(rt::FramePacer::display_frame_ms(rate), 1000.0 / 60.0) << rate;
}
