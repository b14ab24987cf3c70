#pragma once

#include <cstdint>
#include <optional>

#include <SDL.h>

#include "platform/canvas.hpp"
#include "platform/colour.hpp"
#include "platform/sprite_table.hpp"

namespace quenbalo::sdl {

// A sprite frame as SDL_RenderCopyExF takes it.
struct SpritePlacement {
    SDL_Rect source{};    // sheet pixels
    SDL_FRect target{};   // room units
    SDL_FPoint centre{};  // the sprite's origin, relative to target
    double angle = 0;     // SDL turns clockwise
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color tint{255, 255, 255, 255};  // colour and alpha modulation
};

// 0xBBGGRR and an alpha of 0..1 as SDL modulation bytes.
SDL_Color tint_of(Colour colour, double alpha);

// Where a frame lands: the origin on (x, y), scaled about it (a negative scale
// mirrors), turned counterclockwise. Nothing for a frame that would not show.
// The sheet has `pixels_per_unit`; frame positions are multiplied by `frame_factor`.
std::optional<SpritePlacement> place_sprite(const SpriteInfo& info, double pixels_per_unit,
                                            const SpriteDraw& d, double frame_factor = 1);

}  // namespace quenbalo::sdl
