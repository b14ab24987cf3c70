/*
 * Follows the drink machine's two countdowns step by step. A tap sets alarm 0, for her arrival,
 * and alarm 1, for the first tick of the brew, to the same value T; sending her elsewhere clears
 * the first and leaves the second running. After that a tick comes every 2 steps and raises
 * contador, and the 170th makes comida0 visible as the finished drink. A tap uses up one step
 * itself, which the step counts here allow for.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "counter_world.hpp"

namespace quenbalo::test {
namespace {

constexpr double kRate = 450.0 / 60.0;

bool drink_shown(CounterWorld& c) {
    return c.at("comida0").visible;
}

TEST(DrinkMachineTest, BrewFinishesTPlus338StepsAfterTheTapEvenWhenSheIsSentElsewhere) {
    CounterWorld c;
    const Entity& m = c.at("maquina_bebidas");
    const double ox = m.x, oy = m.y;
    c.tap("maquina_bebidas");
    const int t = c.alarm("maquina_bebidas", 0);
    // She starts at (427, 342), and her spot is 75 right of the machine's position and 50 below
    // it.
    EXPECT_EQ(t, std::ceil(std::hypot(427 - (ox + 75), 342 - (oy + 50)) / kRate));
    EXPECT_EQ(c.alarm("maquina_bebidas", 1), t);
    c.run(3);
    c.tap("comida3");  // she never reaches the machine
    EXPECT_EQ(c.alarm("maquina_bebidas", 0), -1);
    // The 3 steps, 1 for the second tap and t - 5 here make t - 1, one short of the first tick.
    c.run(t - 5);
    EXPECT_EQ(CounterWorld::field(c.at("maquina_bebidas"), "contador"), 0);
    c.run();  // the first tick, T steps after the tap
    EXPECT_EQ(CounterWorld::field(c.at("maquina_bebidas"), "contador"), 1);
    EXPECT_EQ(c.alarm("sound", 4), 1);
    int ticks_heard = 1;
    bool shook = false;
    for (int step = 1; step < 338; ++step) {
        c.run();
        EXPECT_LE(std::abs(m.x - ox), 1);
        EXPECT_LE(std::abs(m.y - oy), 1);
        shook = shook || m.x != ox || m.y != oy;
        if (c.alarm("sound", 4) == 1 && step % 2 == 0) ++ticks_heard;
        EXPECT_FALSE(drink_shown(c));
    }
    EXPECT_TRUE(shook);
    c.run();  // T + 338
    EXPECT_TRUE(drink_shown(c));
    // Ticks fall on T, T + 2 and so on up to T + 336, which makes 169; the one at T + 338 is the
    // 170th.
    EXPECT_EQ(ticks_heard + 1, 170);
    EXPECT_EQ(m.x, ox);
    EXPECT_EQ(m.y, oy);
    EXPECT_EQ(CounterWorld::field(c.at("maquina_bebidas"), "contador"), 0);
    // Longer than a whole brew, so a second one would show up.
    c.run(400);
    EXPECT_EQ(c.alarm("maquina_bebidas", 1), -1);  // one tap, one drink
    EXPECT_EQ(c.gs().servido[0], 7);
}

TEST(DrinkMachineTest, IgnoresTapsWhileADrinkWaits) {
    CounterWorld c;
    c.at("comida0").visible = true;
    c.tap("comida1");
    const Handle trip = c.gs().ultimo_objeto;
    const Entity& m = c.at("maquina_bebidas");
    c.tap_at(m.x, m.y + 25);  // its buttons, below the niche
    EXPECT_EQ(c.gs().ultimo_objeto, trip);
    EXPECT_EQ(c.alarm("maquina_bebidas", 0), -1);
    EXPECT_EQ(c.alarm("maquina_bebidas", 1), -1);
    EXPECT_GT(c.alarm("comida1", 0), 0);  // her walk goes on
}

TEST(DrinkMachineTest, ATapDuringABrewPostponesTheNextTickAndKeepsTheCount) {
    CounterWorld c;
    c.tap("maquina_bebidas");
    c.g.run_until([&] { return CounterWorld::field(c.at("maquina_bebidas"), "contador") == 10; });
    c.tap("comida3");
    c.run(4);
    c.tap("maquina_bebidas");
    const int done = CounterWorld::field(c.at("maquina_bebidas"), "contador");
    const int t = c.alarm("maquina_bebidas", 1);
    // Ticks are otherwise 2 steps apart, so a longer wait shows that the tap replaced the pending
    // one.
    EXPECT_GT(t, 2);
    c.run(t - 1);
    EXPECT_EQ(CounterWorld::field(c.at("maquina_bebidas"), "contador"), done);
    c.run();
    EXPECT_EQ(CounterWorld::field(c.at("maquina_bebidas"), "contador"), done + 1);
    // With done at 12, the tick above made 13 and these 312 steps bring 156 more, 169 in all, one
    // short of the drink.
    c.run(2 * (168 - done));
    EXPECT_FALSE(drink_shown(c));
    c.run(2);
    EXPECT_TRUE(drink_shown(c));
}

TEST(DrinkMachineTest, HerArrivalStandsHerOnlyInsideTheWindow) {
    // She stops at the machine's x + 75, so 42 to 54 puts her at 117 to 129; one unit beyond
    // either end she arrives without standing.
    const struct {
        double machine_x;
        bool stands;
    } cases[] = {{48, true}, {42, true}, {41, false}, {54, true}, {55, false}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.machine_x);
        CounterWorld c;
        Entity& m = c.at("maquina_bebidas");
        m.x = tc.machine_x;
        c.tap("maquina_bebidas");
        c.g.run_until([&] { return c.alarm("maquina_bebidas", 0) == -1; });
        EXPECT_EQ(c.her().x, tc.machine_x + 75);
        EXPECT_EQ(c.her().standing(), tc.stands);
    }
}

}  // namespace
}  // namespace quenbalo::test
