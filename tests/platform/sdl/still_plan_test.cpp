#include <gtest/gtest.h>

#include "platform/sdl/room_view.hpp"
#include "platform/sdl/still_plan.hpp"

namespace quenbalo::sdl {
namespace {

// Sprite 0 is a backdrop over the whole room; any other is a 10-unit square at (x, y).
PaintBox box(const DrawCommand& c) {
    const auto& d = std::get<SpriteDraw>(c);
    if (d.sprite == 0) return {0, 0, kRoomWidth, kRoomHeight};
    return {d.x, d.y, d.x + 10, d.y + 10};
}

SpriteDraw at(SpriteId sprite, double x, double y = 0) {
    return {sprite, 0, x, y};
}

std::vector<DrawCommand> frame(std::initializer_list<SpriteDraw> draws) {
    return {draws.begin(), draws.end()};
}

class StillPlanTest : public ::testing::Test {
  protected:
    // Paints `now` until it has settled; the frame that made the layer.
    StillPlan::Frame settle(const std::vector<DrawCommand>& now) {
        StillPlan::Frame last;
        for (int i = 0; i <= StillPlan::kSettleFrames; ++i) {
            last = plan.next(now);
            if (last.repaint) return last;
        }
        return last;
    }
    StillPlan plan{box};
};

TEST_F(StillPlanTest, WhatStaysTheSameForAWhileIsPaintedOnceThenCopied) {
    const auto still = frame({at(0, 0), at(1, 100), at(2, 200)});
    for (int i = 0; i < StillPlan::kSettleFrames; ++i)
        EXPECT_FALSE(plan.next(still).any()) << "frame " << i << " has not settled";
    const StillPlan::Frame made = plan.next(still);
    EXPECT_TRUE(made.repaint);
    EXPECT_EQ(made.held, (std::vector<bool>{true, true, true}));
    const StillPlan::Frame copied = plan.next(still);
    EXPECT_FALSE(copied.repaint);
    EXPECT_EQ(copied.held, made.held);
}

TEST_F(StillPlanTest, AMovingPictureIsPaintedOverTheCopyAndKeepsOutWhatItCovers) {
    // The waitress (3) walks; the label (4) after her is in front of her.
    auto now = frame({at(0, 0), at(3, 100), at(4, 105), at(5, 300)});
    for (int i = 0; i < 2 * StillPlan::kSettleFrames; ++i) {
        std::get<SpriteDraw>(now[1]).x = 100 + (i % 2);  // she breathes
        const StillPlan::Frame f = plan.next(now);
        if (i > StillPlan::kSettleFrames) {
            EXPECT_EQ(f.held, (std::vector<bool>{true, false, false, true})) << "frame " << i;
        }
    }
    // Once she is clear of the label, it settles into the layer too.
    std::get<SpriteDraw>(now[1]).x = 500;
    for (int i = 0; i < 2 * StillPlan::kSettleFrames; ++i)
        plan.next(now);
    std::get<SpriteDraw>(now[1]).x = 501;
    EXPECT_EQ(plan.next(now).held, (std::vector<bool>{true, false, true, true}));
}

TEST_F(StillPlanTest, AChangeInTheLayerRepaintsItWithoutTheChangedPicture) {
    auto now = frame({at(0, 0), at(1, 100), at(2, 200)});
    ASSERT_TRUE(settle(now).repaint);
    std::get<SpriteDraw>(now[1]).frame = 1;  // a station's dish count changed
    const StillPlan::Frame f = plan.next(now);
    EXPECT_TRUE(f.repaint);
    EXPECT_EQ(f.held, (std::vector<bool>{true, false, true}));

    // A picture gone from the middle, or a new one under a held one.
    now.erase(now.begin() + 1);
    EXPECT_FALSE(plan.next(now).repaint) << "what the layer holds is all still there";
    now.insert(now.begin() + 1, at(7, 195));
    const StillPlan::Frame under = plan.next(now);
    EXPECT_TRUE(under.repaint);
    EXPECT_EQ(under.held, (std::vector<bool>{true, false, false}));
}

TEST_F(StillPlanTest, NoLayerWhereTheStillPicturesCoverLittleOrTheLayerWasLost) {
    const auto small = frame({at(1, 0), at(2, 100)});
    for (int i = 0; i < 3 * StillPlan::kSettleFrames; ++i)
        EXPECT_FALSE(plan.next(small).any()) << "a copy of the room would cost more";

    const auto room = frame({at(0, 0), at(1, 100)});
    ASSERT_TRUE(settle(room).repaint);
    EXPECT_FALSE(plan.next(room).repaint);
    plan.forget();
    EXPECT_TRUE(plan.next(room).repaint) << "painted again at once: nothing in it changed";
}

}  // namespace
}  // namespace quenbalo::sdl
