#include "shell/waitress_trip.hpp"

#include <cmath>

#include "shell/game_state.hpp"

namespace quenbalo::game {
namespace {

// Null both when there is no such entity and when its class does not implement Waitress.
Waitress* waitress(const World& world) {
    return dynamic_cast<Waitress*>(world.first("camarera"));
}

}  // namespace

bool input_locked(const World& world) {
    for (const char* kind :
         {"cartel_comprar", "level_completed", "level_failed", "cartel_day", "lets_go"})
        if (world.exists(kind)) return true;
    return false;
}

double start_trip(World& world, const Trip& trip) {
    GameState& gs = world.state<GameState>();
    // Has to come before the new alarm is set: if the same target is tapped twice, cancelling
    // later would wipe out the new arrival.
    if (!gs.ultimo_objeto.is_none()) world.set_alarm(gs.ultimo_objeto, 0, -1);
    gs.ultimo_objeto = trip.arrival;

    const Entity* body = world.first("camarera");
    Waitress* her = waitress(world);
    if (body == nullptr || her == nullptr || (body->x == trip.facing_x && !trip.walk_on_equal)) {
        // Already in line with the target: no walk, she is there next step.
        world.set_alarm(trip.arrival, 0, 1);
        return 1;
    }
    const double facing = body->x >= trip.facing_x ? 1 : -1;
    // Her speed is 450 units per 60 steps: a distance of 150 takes 20 steps. Fractions are kept,
    // so the walk and the alarm get the same length.
    double steps = std::hypot(body->x - trip.ref_x, body->y - trip.ref_y) * 60 / 450;
    if (steps == 0 && trip.zero_becomes_one) steps = 1;
    her->walk(trip.walk_sprite, facing, trip.dest_x, trip.dest_y, steps);
    world.set_alarm(trip.arrival, 0, steps);
    return steps;
}

bool waitress_walking(const World& world) {
    const Entity* target = world.get(world.state<GameState>().ultimo_objeto);
    return target != nullptr && target->alarm_value(0) > 0;
}

void arrival_reset(World& world) {
    if (Waitress* her = waitress(world)) her->stand();
}

}  // namespace quenbalo::game
