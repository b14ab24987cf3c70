#pragma once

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

// Whether a drink is waiting: the pick-up is shown. `pickup` is the world's number for it,
// for a caller that asks every step.
bool drink_waiting(const World& world, KindId pickup);
bool drink_waiting(const World& world);

}  // namespace quenbalo::game
