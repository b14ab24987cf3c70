#pragma once

#include "shell/game_entity.hpp"
#include "shell/game_events.hpp"

namespace quenbalo::game {

// The failed day's tip, from its commonest loss (frames of the tips' picture).
enum class DayTip { ServeLongestWait = 0, CheckTheTray = 1, BeQuicker = 2 };
DayTip day_tip(int served_wrong, int walked_out);

// `day_summary`: counts the day's customers served right, keeps what the day's end means for the
// run in [extra], and over the day-completed panel shows the day's stars, score against goal,
// customers served and the run's total, counting up as the panel slides in; over the
// day-failed panel, score against goal, customers served, served wrong and gone
// unserved, and a tip under it.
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
    void draw_failed(Canvas& canvas, const Entity& panel) const;

    int day_ = 0;
    int run_before_ = 0;  // the run's total when the day began
    int served_ = 0;
    int served_wrong_ = 0;
    int walked_out_ = 0;
    EventReader events_;
    KindId panel_;  // the day-completed panel it draws over
    bool ended_ = false;
    bool completed_ = false;
    int counted_ = 0;  // steps of the count-up so far
    int score_ = 0;
    int best_ = 0;  // the highest the day's score stood
    int stars_ = 0;
    int run_total_ = 0;
};

}  // namespace quenbalo::game
