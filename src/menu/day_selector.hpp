#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `cambiar_dia_desde_menu`: each tap moves the day Play will start on, 20 wrapping to 1.
// In memory only: the stored day changes when a day is next completed.
class DaySelector final : public GameEntity {
  public:
    static constexpr double kTextDx = -10, kTextDy = 50;
    void create() override;
    void tap(double x, double y) override;
    void draw_end(Canvas& canvas) override;
};

}  // namespace quenbalo::game
