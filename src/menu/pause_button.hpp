#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `btn_pausa`: freezes the day by deactivating everything but the sound cues and
// the pause panel. Ignored while a panel or a banner is up, and while seat 2's
// money note waits on its table.
class PauseButton final : public GameEntity {
  public:
    void create() override;
    void tap(double x, double y) override;
};

}  // namespace quenbalo::game
