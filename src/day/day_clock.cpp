#include "day/day_clock.hpp"

#include <algorithm>

#include "day/depths.hpp"
#include "shell/game_events.hpp"

namespace quenbalo::game {

void DayClock::create() {
    set_sprite("aguja_reloj");
    depth = kClockHandDepth;
}

void DayClock::alarm(int n) {
    if (n == 0) {
        const int day = gs().tiempo_dia;
        turn_start_ = world().now();
        turn_steps_ = day;
        tween_rotate(0, -360, day, tween::Curve::Linear);
        set_alarm(1, day);
    } else if (n == 1) {
        const GameState& g = gs();
        // Told before the panel moves the run on to the next day.
        announce(world(), DayEnded{g.nivel, g.goal_reached, g.score, g.goal_of(g.nivel)});
        world().create(g.goal_reached ? "level_completed" : "level_failed", 1054, 240);
    }
}

double DayClock::turned() const {
    if (turn_start_ < 0 || turn_steps_ <= 0) return 0;
    const double part = static_cast<double>(world().now() - turn_start_) / turn_steps_;
    return std::clamp(part, 0.0, 1.0);
}

}  // namespace quenbalo::game
