#pragma once

#include <array>

#include "platform/colour.hpp"

namespace quenbalo::game {

// Tap sparkle colours, stored as 0xBBGGRR.
inline constexpr std::array<Colour, 8> kSparkleColours{
    16776960,  // cyan
    16711935,  // magenta
    65280,     // green
    12632256,  // silver
    4235519,   // orange
    255,       // red
    16777215,  // white
    65535,     // yellow
};

}  // namespace quenbalo::game
