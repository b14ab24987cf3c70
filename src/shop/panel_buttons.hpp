#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `ok_cartel_comprar`: writes the pending stock to the stations in dish order,
// takes the cost from the score (no floor) and closes the panel.
class OkButton final : public GameEntity {
  public:
    void create() override;
    void tap(double x, double y) override;

  private:
    bool applied_ = false;
};

// `cerrar_cartel_comprar`: closes the panel; nothing is applied or paid.
class CloseButton final : public GameEntity {
  public:
    void create() override;
    void tap(double x, double y) override;
};

// `label_score_compras`: the points that would remain after paying, following the
// score as it keeps counting up.
class RemainingPointsLabel final : public GameEntity {
  public:
    void create() override;
    void draw_end(Canvas& canvas) override;
};

}  // namespace quenbalo::game
