#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `cartel_pausa`: a tap brings everything back where it stopped and restarts the
// day's tune.
class PausePanel final : public GameEntity {
  public:
    void create() override;
    void tap(double x, double y) override;
};

}  // namespace quenbalo::game
