#include "platform/sdl/art_scale.hpp"

#include <algorithm>
#include <cstdlib>

#include "platform/number_text.hpp"
#include "platform/sdl/room_view.hpp"
#include "platform/sdl/sprite_sheets.hpp"
#include "platform/shown_word.hpp"

namespace quenbalo::sdl {

Result<std::optional<int>> art_scale_asked(const SpriteTable& sprites) {
    using R = Result<std::optional<int>>;
    const char* env = std::getenv("QUENBALO_ART_SCALE");
    if (env == nullptr || *env == '\0') return std::optional<int>{};
    const auto& scales = sprites.scales();
    const auto asked = parse_number<int>(env);
    if (asked && std::find(scales.begin(), scales.end(), *asked) != scales.end())
        return std::optional<int>{*asked};
    std::string choices;
    for (const int s : scales)
        choices += (choices.empty() ? "" : " or ") + std::to_string(s);
    return R::failure("QUENBALO_ART_SCALE needs " + choices + ", not " + shown_word(env));
}

int art_scale(const SpriteTable& sprites, SDL_Window* window) {
    const auto& scales = sprites.scales();
    if (scales.empty()) return static_cast<int>(sprites.pixels_per_unit());
    if (const auto asked = art_scale_asked(sprites); asked && *asked) return **asked;
    int w = kRoomWidth, h = kRoomHeight;
    SDL_GetWindowSizeInPixels(window, &w, &h);
    return choose_art_scale(scales, std::min(static_cast<double>(w) / kRoomWidth,
                                             static_cast<double>(h) / kRoomHeight));
}

int first_art_scale(const SpriteTable& sprites, SDL_Window* window) {
#ifdef __EMSCRIPTEN__
    if (!sprites.scales().empty()) return sprites.scales().front();
#endif
    return art_scale(sprites, window);
}

}  // namespace quenbalo::sdl
