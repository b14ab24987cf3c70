#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `label_score`: counts earned points into the score 5 a step, tests the day's
// goal every step and shows the score.
class ScoreLabel final : public GameEntity {
  public:
    static constexpr int kCountRate = 5;
    void create() override;
    void step() override;
    void draw_end(Canvas& canvas) override;
    void dump_fields(nlohmann::json& out) const override;

  private:
    bool nivelsuperado = false;
    KindId reached_, failed_, restock_;
};

// `label_day`: the day being played, or the one just completed while its panel is up.
class DayLabel final : public GameEntity {
  public:
    void create() override;
    void draw_end(Canvas& canvas) override;

  private:
    KindId completed_, restock_;
};

// `label_goal`: the day's goal.
class GoalLabel final : public GameEntity {
  public:
    void create() override;
    void draw_end(Canvas& canvas) override;

  private:
    KindId restock_;
};

}  // namespace quenbalo::game
