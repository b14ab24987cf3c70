#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `goal_reached`: pops up once when the day's goal is first reached and raises the
// flag; it stays, faded out, so the goal is never celebrated twice in a day.
class GoalBadge final : public GameEntity {
  public:
    void create() override;
};

}  // namespace quenbalo::game
