#include "counter/trash_bin.hpp"

#include "counter/tray.hpp"
#include "shell/waitress_trip.hpp"

namespace quenbalo::game {

void TrashBin::create() {
    set_sprite("basura");
    depth = 10;
}

void TrashBin::tap(double /*x*/, double /*y*/) {
    if (world().room_name() == "room_new_recipe" || input_locked(world())) return;
    Trip trip;
    trip.facing_x = x;
    trip.dest_x = x - 20;
    trip.dest_y = y - 50;
    trip.ref_x = x;  // timed to the bin itself, so a second tap walks her in place
    trip.ref_y = y;
    trip.walk_on_equal = true;
    trip.arrival = handle();
    start_trip(world(), trip);
}

void TrashBin::alarm(int n) {
    if (n != 0) return;
    arrival_reset(world());
    empty_tray(world());
}

}  // namespace quenbalo::game
