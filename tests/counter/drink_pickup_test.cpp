#include <gtest/gtest.h>

#include <vector>

#include "counter/brew_gauge.hpp"
#include "counter/drink_pickup.hpp"
#include "counter_world.hpp"
#include "support/sprite_canvas.hpp"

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

// A tap on the pick-up with a drink waiting takes the drink: the gauge stays at
// rest on its full frame. Only a tap on the empty pick-up makes it pulse red.
TEST(DrinkPickupTest, OnlyATapOnTheEmptyPickUpMakesTheGaugeSayNotYet) {
    constexpr int kFull = game::BrewGauge::kLevels, kNotYet = kFull + 1;
    for (const bool waiting : {true, false}) {
        SCOPED_TRACE(waiting ? "a drink waits" : "no drink");
        CounterWorld c;
        c.at("comida0").visible = waiting;
        const auto box = c.at("comida0").bbox();
        ASSERT_TRUE(box.has_value());
        c.g.world->queue_tap(box->centre_x(), box->centre_y());
        SpriteCanvas canvas(c.g.world->sprites().find("brew_gauge"));
        bool said_not_yet = false;
        int at_rest = 0;  // steps seen with the drink still waiting
        for (int i = 0; i < game::BrewGauge::kPulseSteps; ++i) {
            const std::size_t before = canvas.drawn.size();
            c.g.world->step(canvas);
            c.g.headless.step();
            ASSERT_EQ(canvas.drawn.size(), before + 1) << "one gauge a step";
            const SpriteDraw& d = canvas.drawn.back();
            said_not_yet = said_not_yet || d.frame == kNotYet;
            if (!waiting || !game::drink_waiting(*c.g.world)) continue;
            EXPECT_EQ(d.frame, kFull) << "step " << i;
            EXPECT_DOUBLE_EQ(d.xscale, 1) << "step " << i;
            ++at_rest;
        }
        EXPECT_EQ(said_not_yet, !waiting);
        EXPECT_GE(at_rest, waiting ? 6 : 0) << "steps before she takes the drink";
    }
}

}  // namespace
}  // namespace quenbalo::test
