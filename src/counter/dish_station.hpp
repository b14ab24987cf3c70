#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// What differs between the twelve dish stations `comida1`..`comida12`.
// (What it serves and from which day is the menu table's.)
struct DishStationRow {
    double spot_dx;  // her spot and the facing and distance reference, right of the station
    double spot_dy;  // her spot below (+) or above (-) the station
    bool eyes_down;  // the counter row in front: she looks down at it as she walks
};
const DishStationRow& dish_station_row(int dish);  // dish 1..12

// `comida1`..`comida12`: three portions a day; empty, it hides behind a blinking marker.
class DishStation final : public GameEntity {
  public:
    explicit DishStation(int dish) : dish_(dish), row_(dish_station_row(dish)) {}
    void create() override;
    void tap(double x, double y) override;
    void alarm(int n) override;

  private:
    void arrive();

    int dish_;
    const DishStationRow& row_;
};

// `comida1_parpa`..`comida12_parpa`: stands in for a station that ran out.
class EmptyStationMarker final : public GameEntity {
  public:
    static constexpr double kBlinkRate = 0.037;  // frames per step: a calm blink
    explicit EmptyStationMarker(int dish) : dish_(dish) {}
    void create() override;

  private:
    int dish_;
};

}  // namespace quenbalo::game
