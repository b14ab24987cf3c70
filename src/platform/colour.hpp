#pragma once

#include <cstdint>

namespace quenbalo {

// Colours are stored as 0xBBGGRR: blue in the top byte, red in the low byte.
using Colour = std::uint32_t;

inline constexpr Colour kWhite = 0xFFFFFF;

constexpr std::uint8_t red_of(Colour c) {
    return static_cast<std::uint8_t>(c & 0xFF);
}
constexpr std::uint8_t green_of(Colour c) {
    return static_cast<std::uint8_t>((c >> 8) & 0xFF);
}
constexpr std::uint8_t blue_of(Colour c) {
    return static_cast<std::uint8_t>((c >> 16) & 0xFF);
}

}  // namespace quenbalo
