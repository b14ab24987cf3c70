#include "counter/dish_station.hpp"

#include <array>
#include <string>

#include "counter/tap_value.hpp"
#include "counter/tray.hpp"
#include "shell/menu_table.hpp"
#include "shell/waitress_trip.hpp"

namespace quenbalo::game {
namespace {

constexpr int kTapValue = 50;
constexpr int kStationDepth = 10;

// Index 0 unused: the drink has its own pick-up.
constexpr std::array<DishStationRow, kDishes + 1> kRows{{
    {0, 0, false},
    {0, -50, true},
    {0, -50, true},
    {0, -50, true},
    {0, -50, true},
    {0, -50, true},
    {0, -50, true},
    {30, -50, true},
    {0, 10, false},
    {0, 15, false},
    {0, 15, false},
    {0, 20, false},
    {0, 20, false},
}};

}  // namespace

// at() throws for a number above 12 or below 0. The reference stays good for the whole run, so a
// station can hold on to its row.
const DishStationRow& dish_station_row(int dish) {
    return kRows.at(static_cast<std::size_t>(dish));
}

void DishStation::create() {
    set_sprite(menu_item(dish_).station);
    depth = kStationDepth;
    image_speed = 0;
    frame = 0;
    visible = on_menu(dish_, gs().nivel);
}

void DishStation::tap(double /*x*/, double /*y*/) {
    if (!visible || input_locked(world())) return;
    // The pop: out and back, each half an elastic 20 steps.
    tween_scale(1, 1.2, 20, tween::Curve::ElasticOut);
    tween_scale(1.2, 1, 20, tween::Curve::ElasticOut, 20);
    show_tap_value(world(), x, y, kTapValue);
    Trip trip;
    trip.facing_x = x + row_.spot_dx;
    // Dish 7 at (x, y) sends her to (x + 30, y - 50), but the reference point stays level with the
    // station at (x + 30, y).
    trip.dest_x = x + row_.spot_dx;
    trip.dest_y = y + row_.spot_dy;
    trip.ref_x = x + row_.spot_dx;
    trip.ref_y = y;
    trip.walk_sprite = row_.eyes_down ? "camarera_izquierda_ojos_abajo" : "camarera_izquierda";
    trip.arrival = handle();
    start_trip(world(), trip);
}

void DishStation::alarm(int n) {
    if (n == 0) arrive();
}

void DishStation::arrive() {
    arrival_reset(world());
    if (!tray_has_room(gs())) return;
    int& stock = gs().total_comida[static_cast<std::size_t>(dish_)];
    --stock;
    if (stock == 2) {
        frame = 1;
    } else if (stock == 1) {
        frame = 2;
    } else if (stock <= 0) {
        visible = false;
        world().create(std::string(menu_item(dish_).station) + "_parpa", x, y);
    }
    load_tray(world(), item_code(dish_), dish_);
}

void EmptyStationMarker::create() {
    set_sprite("comida" + std::to_string(dish_) + "_parpa");
    depth = kStationDepth;
    image_speed = kBlinkRate;
}

}  // namespace quenbalo::game
