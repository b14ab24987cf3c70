#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `level_failed`: the goal was missed; a tap replays the same day from its start.
class DayFailedPanel final : public GameEntity {
  public:
    void create() override;
    void alarm(int n) override;
    void tap(double px, double py) override;
};

}  // namespace quenbalo::game
