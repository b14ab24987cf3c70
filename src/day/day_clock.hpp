#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `aguja_reloj`: one clockwise turn over the day; when it completes, the day-end
// panel chosen by whether the goal was reached.
class DayClock final : public GameEntity {
  public:
    void create() override;
    void alarm(int n) override;

    // Named state beyond the rules: the share of the day's turn gone, 0 before it starts.
    double turned() const;

  private:
    std::int64_t turn_start_ = -1;
    int turn_steps_ = 0;
};

}  // namespace quenbalo::game
