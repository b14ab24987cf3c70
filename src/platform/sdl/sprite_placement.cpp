#include "platform/sdl/sprite_placement.hpp"

#include <algorithm>
#include <cmath>

namespace quenbalo::sdl {

SDL_Color tint_of(Colour colour, double alpha) {
    const double a = std::clamp(alpha, 0.0, 1.0);
    return {red_of(colour), green_of(colour), blue_of(colour),
            static_cast<std::uint8_t>(std::lround(a * 255))};
}

std::optional<SpritePlacement> place_sprite(const SpriteInfo& info, double pixels_per_unit,
                                            const SpriteDraw& d, double frame_factor) {
    const int n = info.frame_count();
    if (n == 0 || d.xscale == 0 || d.yscale == 0 || d.alpha <= 0) return std::nullopt;
    const auto frame = static_cast<std::size_t>(((d.frame % n) + n) % n);
    const auto& [px, py] = info.frames[frame];
    const FrameCut cut = info.cut_of(frame);

    SpritePlacement p;
    p.source = {static_cast<int>(std::lround(px * frame_factor)),
                static_cast<int>(std::lround(py * frame_factor)),
                static_cast<int>(std::lround(cut.width * pixels_per_unit)),
                static_cast<int>(std::lround(cut.height * pixels_per_unit))};
    const double sx = std::abs(d.xscale), sy = std::abs(d.yscale);
    // Mirroring flips the picture inside its box, so the origin and the cut
    // move to the other side of the box. The origin, from the cut's corner:
    const double ox = d.xscale < 0 ? (cut.x + cut.width) - info.origin_x : info.origin_x - cut.x;
    const double oy = d.yscale < 0 ? (cut.y + cut.height) - info.origin_y : info.origin_y - cut.y;
    p.centre = {static_cast<float>(ox * sx), static_cast<float>(oy * sy)};
    p.target = {static_cast<float>(d.x - ox * sx), static_cast<float>(d.y - oy * sy),
                static_cast<float>(cut.width * sx), static_cast<float>(cut.height * sy)};
    p.angle = -d.angle;
    int flip = SDL_FLIP_NONE;
    if (d.xscale < 0) flip |= SDL_FLIP_HORIZONTAL;
    if (d.yscale < 0) flip |= SDL_FLIP_VERTICAL;
    p.flip = static_cast<SDL_RendererFlip>(flip);
    p.tint = tint_of(d.blend, d.alpha);
    if (p.tint.a == 0) return std::nullopt;
    return p;
}

}  // namespace quenbalo::sdl
