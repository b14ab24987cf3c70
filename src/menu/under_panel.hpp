#pragma once

#include "shell/extra_kinds.hpp"
#include "shell/game_entity.hpp"

namespace quenbalo::game {

// True while a records panel is open over the menu. The menu's buttons near the
// screen's edges are not drawn then: half under the panel, they would peek out
// past its edge, and they take no taps anyway.
inline bool menu_panel_open(const World& world) {
    return world.first(kTrophyPanelKind) != nullptr || world.first(kBestRunsPanelKind) != nullptr;
}

}  // namespace quenbalo::game
