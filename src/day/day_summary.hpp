#pragma once

#include "shell/game_entity.hpp"
#include "shell/game_events.hpp"

namespace quenbalo::game {

// Stars for a completed day: one for the goal, two at 1.5 times it, three at twice.
int day_stars(int score, int goal);

// `day_summary`: counts the day's customers served right, keeps what the day's end means for the
// run in [extra], and over the day-completed panel shows the day's stars, score against goal,
// customers served and the run's total, counting up as the panel slides in.
class DaySummary final : public GameEntity {
  public:
    static constexpr int kCountSteps = 45;  // the panel's slide
    static constexpr int kClinkEvery = 5;
    void create() override;
    void step() override;
    void draw(Canvas& canvas) override;
    void dump_fields(nlohmann::json& out) const override;

  private:
    void day_completed(const DayEnded& end);
    void day_failed();

    int day_ = 0;
    int run_before_ = 0;  // the run's total when the day began
    int served_ = 0;
    EventReader events_;
    bool ended_ = false;
    bool completed_ = false;
    int counted_ = 0;  // steps of the count-up so far
    int score_ = 0;
    int run_total_ = 0;
};

}  // namespace quenbalo::game
