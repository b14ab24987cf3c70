#pragma once

#include <SDL.h>

#include "platform/sprite_table.hpp"

namespace quenbalo::sdl {

// The art for the window's size in pixels; QUENBALO_ART_SCALE picks one by hand.
int art_scale(const SpriteTable& sprites, SDL_Window* window);

}  // namespace quenbalo::sdl
