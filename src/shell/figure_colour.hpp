#pragma once

#include "platform/colour.hpp"
#include "platform/world.hpp"

namespace quenbalo::game {

// A figure below zero (points spent or lost beyond what the day made) is written in
// the diner's alarm red, so the player sees it at once.
inline constexpr Colour kWarningColour = 0x4a5aff;  // 0xBBGGRR

inline Colour figure_colour(const World& world, int value) {
    return value < 0 && world.extras() ? kWarningColour : kWhite;
}

}  // namespace quenbalo::game
