/*
 * Picks which of the sprite table's art scales to draw with, from the build, the environment or
 * the window size.
 */
#include "platform/sdl/art_scale.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/sdl/room_view.hpp"
#include "platform/sdl/sprite_sheets.hpp"

namespace quenbalo::sdl {

int art_scale(const SpriteTable& sprites, SDL_Window* window) {
    const auto& scales = sprites.scales();
    if (scales.empty()) return static_cast<int>(sprites.pixels_per_unit());
#ifdef __EMSCRIPTEN__
    (void)window;
    return scales.front();  // the page ships the smallest art only (cmake/web.cmake)
#else
    if (const char* env = std::getenv("QUENBALO_ART_SCALE"); env != nullptr) {
        const int asked = std::atoi(env);
        // A value that is not one of the table's scales is ignored.
        if (std::find(scales.begin(), scales.end(), asked) != scales.end()) return asked;
    }
    int w = kRoomWidth, h = kRoomHeight;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    // The tighter direction decides: a window twice the room's width and three times its height
    // asks for 2.
    return choose_art_scale(scales, std::min(static_cast<double>(w) / kRoomWidth,
                                             static_cast<double>(h) / kRoomHeight));
#endif
}

}  // namespace quenbalo::sdl
