#pragma once

#include <array>

namespace quenbalo::game::panel_layout {

// The geometry of the two menu panels' pictures, in their own units (top-left
// 0, 0); tools/art/gen/trophies.py draws them from the same numbers.
inline constexpr double kWidth = 760, kHeight = 462;
inline constexpr double kCentreX = 427, kCentreY = 240;  // where the picture's centre stands
inline constexpr double kCrossX = 689, kCrossY = 40,     // clear of the menu's Exit
    kCrossRadius = 30;                                   // a little over the drawn 26

// Trophy panel: 4 x 3 cells and the count before "OF 12".
inline constexpr double kGridX = 26, kGridY = 102, kGridDx = 178, kGridDy = 120;
inline constexpr int kGridColumns = 4;
inline constexpr double kCellWidth = 170, kProgressTop = 22;  // a count's top, over the medal
inline constexpr double kCountRight = kWidth / 2 + 8, kCountTop = 81.5;

// A number's pen point is 2.5 units above the middle of its digits, so the
// tops below are each well's middle less that.

// Best-runs panel: 4 x 5 day cells, each with a number well, and three boxes on the side.
inline constexpr double kDaysX = 24, kDaysY = 96, kDaysDx = 114, kDaysDy = 72;
inline constexpr int kDayColumns = 4;
inline constexpr double kDayCellWidth = 106, kDayWellTop = 39.5;
inline constexpr double kSideX = 490, kSideWidth = 246, kSideWellTop = 51.5;
inline constexpr std::array<double, 3> kSideTops{96, 236, 344};  // best run, most served, runs
inline constexpr double kDateTop = 96.5;                         // from the best run box's top
// "Finish a day to fill this", in place of the middle row's wells while no day has been
// played: its plate's middle 2 units over the origin, on the wells' middle (282).
inline constexpr double kEmptyX = 248, kEmptyY = 284;

}  // namespace quenbalo::game::panel_layout
