#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// `vars`: runs start-up once, loads and counts the launch, then waits 210 steps
// on the boot picture before the menu.
class Boot final : public GameEntity {
  public:
    static constexpr int kWaitSteps = 210;
    void create() override;
    void alarm(int n) override;
};

}  // namespace quenbalo::game
