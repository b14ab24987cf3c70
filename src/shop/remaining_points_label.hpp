#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `label_score_compras`: the points that would remain after paying, following the
// score as it keeps counting up.
class RemainingPointsLabel final : public GameEntity {
  public:
    void create() override;
    void draw_end(Canvas& canvas) override;
};

}  // namespace quenbalo::game
