/*
 * Checks that her arrival at the bin clears the tray and its icons, and that a repeated tap still
 * plays a timed walk although she is already on her spot.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "counter_world.hpp"

namespace quenbalo::test {
namespace {

constexpr double kRate = 450.0 / 60.0;

TEST(TrashBinTest, EmptiesTheTrayAndASecondTapWalksHerInPlace) {
    CounterWorld c;
    c.gs().servido = {3, 5, -1};
    for (const char* icon : {"servido0", "servido1"})
        c.at(icon).visible = true;
    c.tap("basura");
    c.g.run_until([&] { return c.alarm("basura", 0) == -1; });
    EXPECT_EQ(c.gs().servido, (std::array<int, 3>{-1, -1, -1}));
    for (const char* icon : {"servido0", "servido1", "servido2"})
        EXPECT_FALSE(c.at(icon).visible);
    EXPECT_TRUE(c.her().standing());
    const double x = c.her().x, y = c.her().y;
    c.tap("basura");
    // Her spot is 20 left of the bin and 50 above it; those 53.85 units at 7.5 a step take 7.18
    // steps, rounded up to 8.
    EXPECT_NEAR(std::hypot(20, 50) / kRate, 7.180, 0.001);
    EXPECT_EQ(c.alarm("basura", 0), 8);
    EXPECT_FALSE(c.her().standing());
    c.run(8);
    EXPECT_TRUE(c.her().standing());
    EXPECT_EQ(c.her().x, x);
    EXPECT_EQ(c.her().y, y);
}

}  // namespace
}  // namespace quenbalo::test
