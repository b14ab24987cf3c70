#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `vk_back`: the Back key ends the game from the menu and returns to the menu
// from anywhere else, at once and without saving.
class BackKey final : public GameEntity {
  public:
    void step() override;
};

}  // namespace quenbalo::game
