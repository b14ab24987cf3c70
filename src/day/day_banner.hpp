#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `cartel_day`: the day banner, 90 steps, then the `lets_go` banner takes over.
class DayBanner final : public GameEntity {
  public:
    static constexpr int kShowSteps = 90;
    void create() override;
    void alarm(int n) override;
};

// `numeros_day_gdes`: the banner's big number, one still frame per day.
class DayNumber final : public GameEntity {
  public:
    void create() override;
};

}  // namespace quenbalo::game
