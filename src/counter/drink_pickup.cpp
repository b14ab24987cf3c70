#include "counter/drink_pickup.hpp"

#include "counter/tap_value.hpp"
#include "counter/tray.hpp"
#include "shell/menu_table.hpp"
#include "shell/waitress_trip.hpp"

namespace quenbalo::game {
namespace {
constexpr int kTapValue = 110;
constexpr double kSpotDx = 75;  // she stands right of the machine, her spot measured from it
constexpr double kSpotDy = 50;
}  // namespace

bool drink_waiting(const World& world) {
    const Entity* pickup = world.first("comida0");
    return pickup != nullptr && pickup->visible;
}

void DrinkPickup::create() {
    set_sprite("comida0");
    depth = 9;        // in the machine's niche, over the machine
    visible = false;  // the first drink of a day is brewed
}

void DrinkPickup::tap(double /*x*/, double /*y*/) {
    if (!visible || input_locked(world())) return;
    show_tap_value(world(), x, y, kTapValue);
    const Entity* machine = world().first("maquina_bebidas");
    const double spot_x = (machine != nullptr ? machine->x : x) + kSpotDx;
    Trip trip;
    trip.facing_x = spot_x;
    trip.dest_x = spot_x;
    trip.dest_y = y + kSpotDy;
    // Timed to a point beside the pick-up itself, not to her spot by the machine.
    trip.ref_x = x + kSpotDx;
    trip.ref_y = y + kSpotDy;
    trip.zero_becomes_one = true;
    trip.arrival = handle();
    start_trip(world(), trip);
}

void DrinkPickup::alarm(int n) {
    if (n == 0) {
        arrival_reset(world());
        if (load_tray(world(), kDrinkCode, 0)) set_alarm(1, kHideSteps);
    } else if (n == 1) {
        visible = false;  // the machine may brew again
    }
}

}  // namespace quenbalo::game
