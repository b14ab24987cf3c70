#pragma once

#include <string_view>

#include "platform/kind_registry.hpp"
#include "platform/world.hpp"

namespace quenbalo::game {

// The kinds other folders name: the record of play (made at boot when the
// features beyond the rules are on) and the menu's two panels.
inline constexpr std::string_view kPlayRecordKind = "registro_juego";
inline constexpr std::string_view kTrophyPanelKind = "cartel_trofeos";
inline constexpr std::string_view kBestRunsPanelKind = "cartel_records";

void register_trophy_kinds(KindRegistry& kinds);

// Whether one of the panels is over the menu: the menu's buttons then take no
// taps, and the Back key closes the panel instead of ending the game.
inline bool menu_panel_open(const World& world) {
    return world.exists(kTrophyPanelKind) || world.exists(kBestRunsPanelKind);
}

}  // namespace quenbalo::game
