#pragma once

#include <string_view>

#include "platform/kind_registry.hpp"

namespace quenbalo::game {

// The kinds other folders name: the record of play (made at boot when the
// features beyond the rules are on) and the menu's two panels.
inline constexpr std::string_view kPlayRecordKind = "registro_juego";
inline constexpr std::string_view kTrophyPanelKind = "cartel_trofeos";
inline constexpr std::string_view kBestRunsPanelKind = "cartel_records";

void register_trophy_kinds(KindRegistry& kinds);

}  // namespace quenbalo::game
