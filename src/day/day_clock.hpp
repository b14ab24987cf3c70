#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `aguja_reloj`: one clockwise turn over the day; when it completes, the day-end
// panel chosen by whether the goal was reached.
class DayClock final : public GameEntity {
  public:
    void create() override;
    void alarm(int n) override;
};

}  // namespace quenbalo::game
