#pragma once

#include <SDL.h>

#include <optional>

#include "platform/result.hpp"
#include "platform/sprite_table.hpp"

namespace quenbalo::sdl {

// The art for the window's size in pixels; QUENBALO_ART_SCALE picks one by hand.
int art_scale(const SpriteTable& sprites, SDL_Window* window);
// The scale QUENBALO_ART_SCALE asks for, nothing when it is unset or empty; a
// value that is not one of the art's scales is an error.
Result<std::optional<int>> art_scale_asked(const SpriteTable& sprites);
// The art loaded first. A page draws at once at the smallest; the larger art
// for its canvas comes behind it.
int first_art_scale(const SpriteTable& sprites, SDL_Window* window);

}  // namespace quenbalo::sdl
