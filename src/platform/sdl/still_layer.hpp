#pragma once

#include <functional>

#include <SDL.h>

#include "platform/sdl/sdl_handles.hpp"

namespace quenbalo::sdl {

// An opaque picture of the whole room at the window's resolution, painted now
// and then and copied into frames in one call without blending.
class StillLayer {
  public:
    // Whether the picture is there and has the size the renderer now shows the
    // room at; if not, paint() must come before copy().
    bool fits(SDL_Renderer* renderer) const;
    // Paints the picture: `draw` draws in room units, as on the window.
    // False when the renderer cannot paint off screen; then there is no picture.
    bool paint(SDL_Renderer* renderer, const std::function<void()>& draw);
    // Covers the room with the picture.
    void copy(SDL_Renderer* renderer) const;
    void drop() { texture_.reset(); }

  private:
    TexturePtr texture_;
    SDL_Renderer* renderer_ = nullptr;  // the one the picture was made for
    int w_ = 0, h_ = 0;
};

}  // namespace quenbalo::sdl
