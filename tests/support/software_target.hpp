#pragma once

#include <SDL.h>

#include "platform/sdl/sdl_handles.hpp"

namespace quenbalo::test {

// SDL's software renderer drawing into a picture in memory: drawing without a
// window. SDL is shut down with it.
class SoftwareTarget {
  public:
    SoftwareTarget(int w, int h)
        : picture_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(picture_ ? SDL_CreateSoftwareRenderer(picture_.get()) : nullptr) {}
    ~SoftwareTarget() {
        renderer_.reset();
        picture_.reset();
        SDL_Quit();
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Renderer* renderer() const { return renderer_.get(); }

  private:
    sdl::SurfacePtr picture_;
    sdl::RendererPtr renderer_;
};

}  // namespace quenbalo::test
