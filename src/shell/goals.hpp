#pragma once

#include <array>

namespace quenbalo::game {

inline constexpr int kDays = 20;

// Points needed to complete each day. Day 8 is an easier breather after day 7,
// and day 19 asks a little more than the steady climb would.
inline constexpr std::array<int, kDays> kDayGoals{
    1000, 1075, 1150, 1225, 1300, 1375, 1450, 1350, 1525, 1600,
    1675, 1750, 1825, 1900, 1975, 2050, 2125, 2200, 2300, 2375,
};

}  // namespace quenbalo::game
