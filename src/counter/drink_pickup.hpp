#pragma once

#include "counter/counter.hpp"
#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `comida0`: shown while a drink from the machine waits to be picked up.
class DrinkPickup final : public GameEntity {
  public:
    static constexpr int kHideSteps = 5;  // the drink lingers a moment after a pick-up
    void create() override;
    void tap(double x, double y) override;
    void alarm(int n) override;
};

}  // namespace quenbalo::game
