#pragma once

#include <optional>

#include "platform/path.hpp"

namespace quenbalo::sdl {

// The room as the window shows it: a logical field of 854 x 480 units,
// letterboxed into whatever size the window has.
inline constexpr int kRoomWidth = 854;
inline constexpr int kRoomHeight = 480;

// With a logical size set, SDL already hands mouse positions over in room
// units (bars included, so they can fall outside the field); a press on a bar
// is no tap.
std::optional<Point> tap_from_mouse(int x, int y);

// Fingers come as fractions of the logical field, clamped to its edges.
Point tap_from_finger(float fx, float fy);

// How many window units a room unit takes at start-up: the largest of 2, 1.5
// and 1 that fits the usable desktop with a margin, 1 when nothing fits.
double initial_window_scale(int desktop_w, int desktop_h);

}  // namespace quenbalo::sdl
