#include "platform/sdl/sdl_canvas.hpp"

#include <type_traits>

#include "platform/sdl/sprite_placement.hpp"

namespace quenbalo::sdl {

void SdlCanvas::paint(SDL_Renderer* renderer, float pixels_per_unit) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    blended_area_ = 0;
    const float feather = 1.0f / pixels_per_unit;
    for (const DrawCommand& command : list_.commands()) {
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, SpriteDraw>) {
                    flush_shapes(renderer);
                    paint_sprite(renderer, c);
                } else if constexpr (std::is_same_v<T, RingDraw>) {
                    add_ring(shapes_, static_cast<float>(c.x), static_cast<float>(c.y),
                             static_cast<float>(c.radius), static_cast<float>(c.thickness),
                             tint_of(c.colour, c.alpha), feather);
                } else {
                    add_disc(shapes_, static_cast<float>(c.x), static_cast<float>(c.y),
                             static_cast<float>(c.radius), tint_of(c.colour, c.alpha), feather);
                }
            },
            command);
    }
    flush_shapes(renderer);
}

std::size_t SdlCanvas::sprite_count() const {
    std::size_t n = 0;
    for (const DrawCommand& command : list_.commands())
        n += std::holds_alternative<SpriteDraw>(command) ? 1 : 0;
    return n;
}

void SdlCanvas::paint_sprite(SDL_Renderer* renderer, const SpriteDraw& d) const {
    SDL_Texture* texture = sheets_.texture_of(d.sprite);
    if (texture == nullptr) return;
    const auto p =
        place_sprite(sprites_.at(d.sprite), sheets_.pixels_per_unit(), d, sheets_.frame_factor());
    if (!p) return;
    // An opaque picture covers what is under it: no blending, unless it fades.
    const bool blends = !sheets_.opaque(d.sprite) || p->tint.a != 255;
    if (sheets_.opaque(d.sprite))
        SDL_SetTextureBlendMode(texture, blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (blends) blended_area_ += static_cast<double>(p->target.w) * p->target.h;
    SDL_SetTextureColorMod(texture, p->tint.r, p->tint.g, p->tint.b);
    SDL_SetTextureAlphaMod(texture, p->tint.a);
    if (p->angle == 0 && p->flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer, texture, &p->source, &p->target);
    } else {
        SDL_RenderCopyExF(renderer, texture, &p->source, &p->target, p->angle, &p->centre, p->flip);
    }
}

void SdlCanvas::flush_shapes(SDL_Renderer* renderer) {
    if (shapes_.indices.empty()) return;
    SDL_RenderGeometry(renderer, nullptr, shapes_.vertices.data(),
                       static_cast<int>(shapes_.vertices.size()), shapes_.indices.data(),
                       static_cast<int>(shapes_.indices.size()));
    shapes_.clear();
}

}  // namespace quenbalo::sdl
