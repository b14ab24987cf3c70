#pragma once

#include <array>
#include <cstdint>

namespace quenbalo::game {

inline constexpr int kDays = 20;

// Points needed to complete each day. Day 8 is an easier breather after day 7,
// and day 19 asks a little more than the steady climb would.
inline constexpr std::array<int, kDays> kDayGoals{
    1000, 1075, 1150, 1225, 1300, 1375, 1450, 1350, 1525, 1600,
    1675, 1750, 1825, 1900, 1975, 2050, 2125, 2200, 2300, 2375,
};

// Stars for a completed day, from the best score it reached: the goal was made, so one
// at least (a purchase may have spent the score back under it), two at 1.5 times the
// goal, three at twice.
inline int day_stars(int best_score, int goal) {
    if (goal <= 0) return 3;
    const std::int64_t s = best_score, g = goal;
    if (s >= 2 * g) return 3;
    if (2 * s >= 3 * g) return 2;
    return 1;
}

}  // namespace quenbalo::game
