#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// What the Back key does anywhere but the menu: straight to the menu, without the
// cover and without saving. The pause screen's Menu button does the same.
void back_to_menu(World& world);

// `vk_back`: the Back key ends the game from the menu and returns to the menu
// from anywhere else, at once and without saving.
class BackKey final : public GameEntity {
  public:
    void step() override;
};

}  // namespace quenbalo::game
