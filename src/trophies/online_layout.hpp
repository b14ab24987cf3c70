#pragma once

#include "trophies/panel_layout.hpp"

namespace quenbalo::game::online_layout {

// The best-runs panel's online side, in the panel's units; tools/art/gen/board_art.py draws it
// from the same numbers.
inline constexpr double kTabX = 26, kTabY = 24, kTabW = 150, kTabH = 46;
inline constexpr double kSideTop = panel_layout::kSideTops[0];
inline constexpr double kWellDy = 34 + 20;  // a side box's top to its well's middle
inline constexpr double kWellHalfH = 20;
inline constexpr double kPenDy = 2.5;  // a number's pen point above its middle
inline constexpr double kNameFirstU = panel_layout::kSideX + 62;  // the name's words and number
inline constexpr double kNameSecondU = panel_layout::kSideX + 150;
inline constexpr double kNameNumberU = panel_layout::kSideX + 214;

}  // namespace quenbalo::game::online_layout
