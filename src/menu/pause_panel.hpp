#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `cartel_pausa`: a tap brings everything back where it stopped and restarts the
// day's tune. On the first day it also holds the switch of the first day's hints.
class PausePanel final : public GameEntity {
  public:
    void create() override;
    void draw(Canvas& canvas) override;
    void tap(double x, double y) override;

  private:
    void switch_hints();
    bool hint_switch_ = false;
    bool hints_off_ = false;
};

}  // namespace quenbalo::game
