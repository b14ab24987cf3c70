/*
 * Runs a dish from tap to tray. A tap plays the pop, shows the points and sends her off with this
 * station as the trip's arrival; alarm 0 then calls arrive(), which takes one portion and loads
 * the tray. The stock lives in the game state, while the picture's frame and visibility follow it
 * here.
 */
#include "counter/dish_station.hpp"

#include <array>
#include <string>

#include "counter/tap_value.hpp"
#include "counter/tray.hpp"
#include "shell/waitress_trip.hpp"

namespace quenbalo::game {
namespace {

constexpr int kTapValue = 50;
constexpr int kStationDepth = 10;

// Index 0 unused: the drink has its own pick-up.
constexpr std::array<DishStationRow, kDishes + 1> kRows{{
    {0, 0, 0, 0, false},
    {3, 1, 0, -50, true},
    {5, 1, 0, -50, true},
    {7, 1, 0, -50, true},
    {11, 2, 0, -50, true},
    {13, 3, 0, -50, true},
    {17, 6, 0, -50, true},
    {19, 8, 30, -50, true},
    {23, 10, 0, 10, false},
    {29, 12, 0, 15, false},
    {31, 14, 0, 15, false},
    {37, 17, 0, 20, false},
    {41, 19, 0, 20, false},
}};

}  // namespace

// at() throws for a number above 12 or below 0. The reference stays good for the whole run, so a
// station can hold on to its row.
const DishStationRow& dish_station_row(int dish) {
    return kRows.at(static_cast<std::size_t>(dish));
}

void DishStation::create() {
    set_sprite("comida" + std::to_string(dish_));
    depth = kStationDepth;
    // The frame shows how much is left, so it must not animate by itself.
    image_speed = 0;
    frame = 0;
    visible = row_.first_day == 1 || gs().nivel >= row_.first_day;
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
    // With a full tray the trip still ends properly, but no portion is used up.
    if (!tray_has_room(gs())) return;
    int& stock = gs().total_comida[static_cast<std::size_t>(dish_)];
    --stock;
    // From three portions, the first pick-up leaves 2 and shows frame 1, the second leaves 1 and
    // shows frame 2, and the third hides the station and puts the marker in its place.
    if (stock == 2) {
        frame = 1;
    } else if (stock == 1) {
        frame = 2;
    } else if (stock <= 0) {
        visible = false;
        world().create("comida" + std::to_string(dish_) + "_parpa", x, y);
    }
    load_tray(world(), row_.code, dish_);
}

void EmptyStationMarker::create() {
    set_sprite("comida" + std::to_string(dish_) + "_parpa");
    depth = kStationDepth;
    image_speed = kBlinkRate;
}

}  // namespace quenbalo::game
