/*
 * Checks how window positions become points in the 854 by 480 room, and how large the window
 * opens. A mouse position can lie outside the room and then gives no value, while a finger
 * position is a pair of fractions and gives a plain point.
 */
#include <gtest/gtest.h>

#include "platform/sdl/room_view.hpp"

namespace quenbalo::sdl {
namespace {

TEST(RoomViewTest, MousePressesOnTheBarsAreNoTaps) {
    struct Case {
        int x, y;
        bool tap;
    };
    // The room is half open: 853 and 479 are the last positions inside, 854 and 480 the first
    // outside.
    const Case cases[] = {
        {0, 0, true},      {853, 479, true}, {427, 240, true},  {-1, 240, false},
        {854, 240, false}, {427, -3, false}, {427, 480, false},
    };
    for (const Case& c : cases) {
        const auto p = tap_from_mouse(c.x, c.y);
        EXPECT_EQ(p.has_value(), c.tap) << c.x << "," << c.y;
        if (p) {
            EXPECT_DOUBLE_EQ(p->x, c.x);
            EXPECT_DOUBLE_EQ(p->y, c.y);
        }
    }
}

TEST(RoomViewTest, FingersAreFractionsOfTheField) {
    const Point centre = tap_from_finger(0.5f, 0.5f);
    EXPECT_DOUBLE_EQ(centre.x, 427);
    EXPECT_DOUBLE_EQ(centre.y, 240);
    const Point corner = tap_from_finger(1.0f, 1.0f);
    EXPECT_DOUBLE_EQ(corner.x, 854);
    EXPECT_DOUBLE_EQ(corner.y, 480);
}

TEST(RoomViewTest, StartsAsLargeAsTheDesktopAllows) {
    struct Case {
        int w, h;
        double scale;
    };
    // Merely fitting is not enough: doubled, the room takes 1708 by 960, which fits in 1920 by
    // 1040, yet 1.5 is expected there. An 800 wide desktop is narrower than the room and still
    // gets 1.0.
    const Case cases[] = {
        {3840, 2160, 2.0}, {1920, 1080, 2.0}, {1920, 1040, 1.5}, {1800, 1080, 1.5},
        {1366, 768, 1.0},  {1280, 720, 1.0},  {800, 600, 1.0},   {854, 480, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(initial_window_scale(c.w, c.h), c.scale) << c.w << "x" << c.h;
}

}  // namespace
}  // namespace quenbalo::sdl
