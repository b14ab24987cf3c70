/*
 * Times the day: alarm 0 starts it, and one length, `tiempo_dia`, drives both the hand's turn and
 * the closing alarm, so they finish together.
 */
#include "day/day_clock.hpp"

#include "day/depths.hpp"

namespace quenbalo::game {

void DayClock::create() {
    set_sprite("aguja_reloj");
    depth = kClockHandDepth;
}

void DayClock::alarm(int n) {
    if (n == 0) {
        const int day = gs().tiempo_dia;
        tween_rotate(0, -360, day, tween::Curve::Linear);
        set_alarm(1, day);
    } else if (n == 1) {
        world().create(gs().goal_reached ? "level_completed" : "level_failed", 1054, 240);
    }
}

}  // namespace quenbalo::game
