#pragma once

#include "shell/extra_kinds.hpp"
#include "shell/game_entity.hpp"

namespace quenbalo::game {

// Whether a records panel is open over the menu. The menu's buttons near the
// screen's edges are not drawn then: half under the panel, they would peek out
// past its edge, and they take no taps anyway. Asked every draw, so the panels'
// kinds are looked up once, when the button is made.
class MenuPanels {
  public:
    explicit MenuPanels(const World& world)
        : trophies_(world.kind_id(kTrophyPanelKind)),
          best_runs_(world.kind_id(kBestRunsPanelKind)) {}
    bool open(const World& world) const {
        return world.exists(trophies_) || world.exists(best_runs_);
    }

  private:
    KindId trophies_, best_runs_;
};

}  // namespace quenbalo::game
