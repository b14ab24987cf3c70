#pragma once

#include "shell/game_entity.hpp"

namespace quenbalo::game {

// Logs every system message and shows an app-open ad each time the app comes
// back to the foreground, unless one is on screen already. Lives for the whole run.
class AdsResume final : public GameEntity {
  public:
    void create() override { persistent = true; }
    void async(const AsyncEvent& event) override;
};

}  // namespace quenbalo::game
