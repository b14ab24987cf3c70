#pragma once

namespace quenbalo::game {

// Drawing depths of the day's pictures (lower lands on top).
inline constexpr int kBackdropDepth = 1000;
inline constexpr int kClockHandDepth = 4;  // just over the clock face
inline constexpr int kLabelDepth = -5;
inline constexpr int kBannerDepth = -20;
inline constexpr int kGoalBadgeDepth = -30;
inline constexpr int kDayEndPanelDepth = -100;

}  // namespace quenbalo::game
