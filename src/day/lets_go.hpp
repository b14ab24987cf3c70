#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `lets_go`: fades out over the day's second 90 steps, plays the opening jingle,
// raises the labels, schedules the first customer and then starts the clock.
class LetsGo final : public GameEntity {
  public:
    static constexpr int kShowSteps = 90;
    void create() override;
    void alarm(int n) override;
};

}  // namespace quenbalo::game
