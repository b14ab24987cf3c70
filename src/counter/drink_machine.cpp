#include "counter/drink_machine.hpp"

#include "counter/drink_pickup.hpp"
#include "shell/game_events.hpp"
#include "shell/sound_cues.hpp"
#include "shell/waitress_trip.hpp"

namespace quenbalo::game {

namespace {
const DrinkMachine* machine_of(const World& world, KindId machine) {
    return kind_cast<DrinkMachine>(world.first(machine));
}
}  // namespace

KindId drink_machine_kind(const World& world) {
    return world.kind_id("maquina_bebidas");
}

bool drink_brewing(const World& world, KindId machine) {
    const DrinkMachine* m = machine_of(world, machine);
    return m != nullptr && m->brewing();
}

bool drink_brewing(const World& world) {
    return drink_brewing(world, drink_machine_kind(world));
}

int brew_ticks(const World& world, KindId machine) {
    const DrinkMachine* m = machine_of(world, machine);
    return m != nullptr ? m->ticks() : 0;
}

int brew_ticks(const World& world) {
    return brew_ticks(world, drink_machine_kind(world));
}

void DrinkMachine::create() {
    set_sprite("maquina_bebidas");
    depth = 10;
    origx = x;
    origy = y;
    contador = 0;
    world().create_extra("brew_gauge", x, y);
}

void DrinkMachine::tap(double /*x*/, double /*y*/) {
    if (world().room_name() == "room_new_recipe") return;
    if (input_locked(world()) || drink_waiting(world())) return;
    Trip trip;
    trip.facing_x = x + kSpotDx;
    trip.dest_x = x + kSpotDx;
    trip.dest_y = y + kSpotDy;
    trip.ref_x = trip.dest_x;
    trip.ref_y = trip.dest_y;
    trip.zero_becomes_one = true;
    trip.arrival = handle();
    // Brewing starts when she would arrive, even if she is sent elsewhere on the way.
    set_alarm(1, start_trip(world(), trip));
}

void DrinkMachine::alarm(int n) {
    if (n == 0) arrive();
    if (n == 1) tick();
}

void DrinkMachine::arrive() {
    const Entity* her = world().first("camarera");
    // Both bounds are exclusive: at x = 117 she is stood up, at 116 or 130 she is left as she is.
    if (her != nullptr && her->x > kStandAfter && her->x < kStandBefore) arrival_reset(world());
}

void DrinkMachine::tick() {
    if (drink_waiting(world())) return;
    request_cue(world(), cue_maquina);
    if (++contador == kTicks) {
        contador = 0;
        x = origx;
        y = origy;
        if (Entity* pickup = world().first("comida0")) pickup->visible = true;
        announce(world(), DrinkReady{});
        return;
    }
    x = origx + world().random().range(-1, 1);
    y = origy + world().random().range(-1, 1);
    set_alarm(1, kTickSteps);
}

void DrinkMachine::dump_fields(nlohmann::json& out) const {
    out["origx"] = origx;
    out["origy"] = origy;
    out["contador"] = contador;
}

}  // namespace quenbalo::game
