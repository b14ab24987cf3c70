#pragma once

#include "shell/game_entity.hpp"
#include "shell/waitress_trip.hpp"

namespace quenbalo::game {

// `camarera`: never steered directly; every accepted tap target walks her to its spot.
class Camarera final : public GameEntity, public Waitress {
  public:
    static constexpr double kWalkRate = 0.5;    // frames per step
    static constexpr double kStandRate = 0.33;  // frames per step
    static constexpr const char* kStanding = "camarera_parada";

    void create() override;
    void walk(std::string_view sprite, double facing, double dest_x, double dest_y,
              double steps) override;
    void stand() override;
    void dump_fields(nlohmann::json& out) const override;

    bool standing() const;

    double destx = 0, desty = 0;
};

}  // namespace quenbalo::game
