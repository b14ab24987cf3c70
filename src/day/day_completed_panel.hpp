#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `level_completed`: the goal was made. Moves the run on a day and saves it at once;
// a tap leads to the next room.
class DayCompletedPanel final : public GameEntity {
  public:
    void create() override;
    void alarm(int n) override;
    void tap(double px, double py) override;
    void dump_fields(nlohmann::json& out) const override;

  private:
    void save_progress();
    bool game_over = false;  // day 20 was completed: the run starts over
};

// The room that follows the completion of a day, given the new `nivel`.
int room_after_completed_day(int new_day, bool game_over);

}  // namespace quenbalo::game
