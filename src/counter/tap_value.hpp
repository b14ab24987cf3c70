#pragma once

#include "counter/tray.hpp"
#include "shell/floating_points.hpp"

namespace quenbalo::game {

// The points a station's tap promises: shown above it while the tray has room and
// no other floating points text is up. Display only; the score never sees it.
inline void show_tap_value(World& world, double x, double y, int value) {
    if (!tray_has_room(world.state<GameState>()) || world.exists("puntos_subiendo")) return;
    show_floating_points(world, "puntos_subiendo", x, y - 35, value);
}

}  // namespace quenbalo::game
