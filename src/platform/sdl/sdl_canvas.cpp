/*
 * Paints a list of draw commands with an SDL renderer, in list order. For the window, a plan marks
 * the commands that hold still; these are painted once into a layer, which is copied each frame
 * with the remaining commands drawn over it. Whenever the layer cannot be used, the whole list is
 * painted directly. Discs and rings gather in a shared batch that is flushed before each sprite
 * and at the end, so they keep their place among the sprites.
 */
#include "platform/sdl/sdl_canvas.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "platform/sdl/sprite_placement.hpp"

namespace quenbalo::sdl {

namespace {

void clear_to_black(SDL_Renderer* renderer) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
}

}  // namespace

void SdlCanvas::paint(SDL_Renderer* renderer, float pixels_per_unit) {
    clear_to_black(renderer);
    blended_area_ = held_blended_area_ = 0;
    painted_sprites_ = 0;
    paint_commands(renderer, pixels_per_unit);
}

void SdlCanvas::paint_window(SDL_Renderer* renderer, float pixels_per_unit) {
    const StillPlan::Frame& frame = plan_.next(list_.commands());
    painted_sprites_ = 0;
    bool layered = false;
    if (frame.any()) {
        // The layer is painted again when the plan asks for it or when it no longer fits the
        // renderer.
        if (frame.repaint || !layer_.fits(renderer)) {
            blended_area_ = 0;
            const bool painted = layer_.paint(
                renderer, [&] { paint_commands(renderer, pixels_per_unit, &frame.held, true); });
            // Kept apart because the count starts over below; on frames that reuse the layer this
            // stays as it was at its last painting.
            held_blended_area_ = blended_area_;
            if (!painted) plan_.forget();
        }
        layered = layer_.fits(renderer);
    } else {
        layer_.drop();  // nothing still worth its memory
    }
    if (layered) {
        clear_to_black(renderer);
        // Everything held now lies under everything else, so the picture is right only if no held
        // command belongs above a moving one it overlaps.
        layer_.copy(renderer);
        blended_area_ = 0;
        // The copied layer counts as one sprite, on top of any painted into it this frame.
        ++painted_sprites_;
        paint_commands(renderer, pixels_per_unit, &frame.held, false);
    } else {
        paint(renderer, pixels_per_unit);
    }
    on_window_ = list_;
    lost_ = false;
}

void SdlCanvas::paint_commands(SDL_Renderer* renderer, float pixels_per_unit,
                               const std::vector<bool>* held, bool pick) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // One pixel's width in room units for the soft edge: 0.5 at 2 pixels per unit.
    const float feather = 1.0f / pixels_per_unit;
    const auto& commands = list_.commands();
    for (std::size_t i = 0; i < commands.size(); ++i) {
        // With `pick` true only the held commands are painted, with false only the others; without
        // `held`, the whole list.
        if (held != nullptr && (*held)[i] != pick) continue;
        std::visit(
            [&](const auto& c) {
                using T = std::decay_t<decltype(c)>;
                if constexpr (std::is_same_v<T, SpriteDraw>) {
                    // Shapes waiting from earlier commands must go under this sprite. For disc,
                    // ring, sprite, disc the first two share one draw call and the last gets its
                    // own.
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
            commands[i]);
    }
    flush_shapes(renderer);
}

PaintBox SdlCanvas::box_of(const DrawCommand& command) const {
    constexpr double kBleed = 1;  // filtering and soft edges reach a little past the shape
    const auto around = [](double x, double y, double r) {
        return PaintBox{x - r, y - r, x + r, y + r};
    };
    if (const auto* ring = std::get_if<RingDraw>(&command))
        return around(ring->x, ring->y, ring->radius + ring->thickness + kBleed);
    if (const auto* disc = std::get_if<DiscDraw>(&command))
        return around(disc->x, disc->y, disc->radius + kBleed);
    const auto& d = std::get<SpriteDraw>(command);
    // An empty box for what paint_sprite() would not draw either; the placement is worked out with
    // the same arguments there, so the two must change together.
    if (sheets_.texture_of(d.sprite, d.frame) == nullptr) return {};
    const auto p =
        place_sprite(sprites_.at(d.sprite), sheets_.pixels_per_unit(), d, sheets_.frame_factor());
    if (!p) return {};
    const SDL_FRect& t = p->target;
    if (p->angle == 0) return {t.x - kBleed, t.y - kBleed, t.x + t.w + kBleed, t.y + t.h + kBleed};
    // Turned about its origin: the box around the turned corners.
    const double cx = t.x + p->centre.x, cy = t.y + p->centre.y;
    const double a = p->angle * M_PI / 180, c = std::cos(a), s = std::sin(a);
    // Starts as the turning point itself, so the box always contains it, even when it lies outside
    // the sprite.
    PaintBox box{cx, cy, cx, cy};
    for (const auto& [x, y] :
         {std::pair{t.x, t.y}, {t.x + t.w, t.y}, {t.x, t.y + t.h}, {t.x + t.w, t.y + t.h}}) {
        // With y pointing down this turns clockwise, as SDL does: about (50, 50) by 90 degrees,
        // (60, 50) goes to (50, 60).
        const double rx = cx + (x - cx) * c - (y - cy) * s;
        const double ry = cy + (x - cx) * s + (y - cy) * c;
        box = {std::min(box.x0, rx), std::min(box.y0, ry), std::max(box.x1, rx),
               std::max(box.y1, ry)};
    }
    return {box.x0 - kBleed, box.y0 - kBleed, box.x1 + kBleed, box.y1 + kBleed};
}

std::size_t SdlCanvas::sprite_count() const {
    std::size_t n = 0;
    for (const DrawCommand& command : list_.commands())
        n += std::holds_alternative<SpriteDraw>(command) ? 1 : 0;
    return n;
}

void SdlCanvas::paint_sprite(SDL_Renderer* renderer, const SpriteDraw& d) {
    SDL_Texture* texture = sheets_.texture_of(d.sprite, d.frame);
    if (texture == nullptr) return;
    const auto p =
        place_sprite(sprites_.at(d.sprite), sheets_.pixels_per_unit(), d, sheets_.frame_factor());
    if (!p) return;
    // An opaque picture covers what is under it: no blending, unless it fades.
    const bool blends = !sheets_.opaque(d.sprite) || p->tint.a != 255;
    // The mode stays on the texture between draws, so it is set both ways: a fading draw would
    // otherwise leave blending on for the next solid one.
    if (sheets_.opaque(d.sprite))
        SDL_SetTextureBlendMode(texture, blends ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    // In square room units; overlapping sprites count in full each time.
    if (blends) blended_area_ += static_cast<double>(p->target.w) * p->target.h;
    ++painted_sprites_;
    // Tint and alpha also stay on the texture, so every draw sets them, even to plain white.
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
    // No texture: the colours come from the vertices alone.
    SDL_RenderGeometry(renderer, nullptr, shapes_.vertices.data(),
                       static_cast<int>(shapes_.vertices.size()), shapes_.indices.data(),
                       static_cast<int>(shapes_.indices.size()));
    shapes_.clear();
}

}  // namespace quenbalo::sdl
