/*
 * Checks the pick-up of a finished drink, comida0, which takes taps only while it is visible. An
 * arrival with a free slot puts item 2 on the tray and sets alarm 1 to 5, and the drink vanishes
 * when that runs out; with a full tray the alarm is not started and the drink stays.
 */
#include <gtest/gtest.h>

#include "counter_world.hpp"

namespace quenbalo::test {
namespace {

TEST(DrinkPickupTest, PicksUpTheDrinkWhichLingersFiveSteps) {
    CounterWorld c;
    Entity& pickup = c.at("comida0");
    c.tap("comida0");
    EXPECT_EQ(c.alarm("comida0", 0), -1);  // no drink, no trip
    pickup.visible = true;
    c.tap("comida0");
    const auto* text = dynamic_cast<const RecordedPoints*>(c.g.world->first("puntos_subiendo"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->ppp, 110);
    c.g.run_until([&] { return c.alarm("comida0", 0) == -1; });
    EXPECT_EQ(c.gs().servido[0], 2);
    EXPECT_TRUE(c.at("servido0").visible);
    EXPECT_EQ(c.at("servido0").frame, 0);
    EXPECT_EQ(c.alarm("comida0", 1), 5);
    // She is in line with it now: a second tap arrives next step and takes another.
    c.tap("comida0");
    c.run();
    EXPECT_EQ(c.gs().servido[1], 2);
    // Two steps have passed since the alarm last read 5, so it would be at 3 had the second
    // arrival not restarted it.
    EXPECT_EQ(c.alarm("comida0", 1), 5);
    c.run(4);
    EXPECT_TRUE(pickup.visible);
    c.run();
    EXPECT_FALSE(pickup.visible);
}

TEST(DrinkPickupTest, AFullTrayLeavesTheDrinkWaiting) {
    CounterWorld c;
    Entity& pickup = c.at("comida0");
    pickup.visible = true;
    c.gs().servido = {3, 5, 7};
    c.tap("comida0");
    EXPECT_FALSE(c.g.world->exists("puntos_subiendo"));
    c.g.run_until([&] { return c.alarm("comida0", 0) == -1; });
    EXPECT_EQ(c.gs().servido, (std::array<int, 3>{3, 5, 7}));
    EXPECT_EQ(c.alarm("comida0", 1), -1);
    c.run(10);
    EXPECT_TRUE(pickup.visible);
}

}  // namespace
}  // namespace quenbalo::test
