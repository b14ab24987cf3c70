/*
 * Checks where the three tray icons sit relative to her for several sprites and facings, with her
 * held at (400, 300).
 */
#include <gtest/gtest.h>

#include <string>

#include "counter_world.hpp"

namespace quenbalo::test {
namespace {

TEST(TrayIconTest, IconsRideOnHerTrayOnTheSideSheFaces) {
    CounterWorld c;
    c.place_her(400, 300);
    // Facing left the slots are 17 apart, facing right 20, and the standing sprite carries them
    // one unit lower than the walking ones.
    const struct {
        const char* sprite;
        double facing;
        double x0, x1, x2, dy;
    } cases[] = {
        {"camarera_parada", 1, -100, -83, -66, -44},
        {"camarera_izquierda", 1, -100, -83, -66, -45},
        {"camarera_izquierda_ojos_abajo", -1, 100, 80, 60, -45},
        {"camarera_izquierda", -1, 100, 80, 60, -45},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(std::string(tc.sprite) + (tc.facing < 0 ? " right" : " left"));
        c.her().set_sprite(tc.sprite);
        c.her().xscale = tc.facing;
        // The icons take their places during a step, so a new sprite or facing needs one before
        // the checks.
        c.run();
        EXPECT_EQ(c.at("servido0").x, 400 + tc.x0);
        EXPECT_EQ(c.at("servido1").x, 400 + tc.x1);
        EXPECT_EQ(c.at("servido2").x, 400 + tc.x2);
        for (const char* icon : {"servido0", "servido1", "servido2"})
            EXPECT_EQ(c.at(icon).y, 300 + tc.dy);
    }
}

}  // namespace
}  // namespace quenbalo::test
