/*
 * Turns mouse and finger positions into room points and picks the window's scale at start-up.
 */
#include "platform/sdl/room_view.hpp"

namespace quenbalo::sdl {

std::optional<Point> tap_from_mouse(int x, int y) {
    if (x < 0 || y < 0 || x >= kRoomWidth || y >= kRoomHeight) return std::nullopt;
    return Point{static_cast<double>(x), static_cast<double>(y)};
}

Point tap_from_finger(float fx, float fy) {
    return {static_cast<double>(fx) * kRoomWidth, static_cast<double>(fy) * kRoomHeight};
}

double initial_window_scale(int desktop_w, int desktop_h) {
    // Leave room for panels and the title bar.
    constexpr double kMargin = 0.9;
    // Largest first: 1920 x 1080 leaves 1728 x 972, enough for 1708 x 960 at 2; 1366 x 768 gets 1.
    for (const double scale : {2.0, 1.5}) {
        if (kRoomWidth * scale <= desktop_w * kMargin && kRoomHeight * scale <= desktop_h * kMargin)
            return scale;
    }
    return 1.0;
}

}  // namespace quenbalo::sdl
