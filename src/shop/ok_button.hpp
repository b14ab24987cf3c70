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

}  // namespace quenbalo::game
