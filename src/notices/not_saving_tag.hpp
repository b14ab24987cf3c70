#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `aviso_sin_guardar`: a quiet red tag along the top while progress is not
// being kept, over everything the rooms draw. Made at boot with the features
// beyond the rules; it has no shape, so no tap and no player's eye meets it.
class NotSavingTag final : public GameEntity {
  public:
    void create() override;
    void draw(Canvas& canvas) override;

  private:
    // Along the top edge, clear of the diner's clock and buttons and of the order bubbles.
    static constexpr double kX = 612, kY = 1, kAlpha = 0.9;
};

}  // namespace quenbalo::game
