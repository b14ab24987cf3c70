/*
 * Renders the room into an off-screen texture and later copies that texture over the room. The
 * texture's size follows from the renderer's current scale, so a change of scale makes the stored
 * picture stale until it is painted again. The size test and the copy both rely on the window's
 * scale being in force.
 */
#include "platform/sdl/still_layer.hpp"

#include <cmath>

#include "platform/sdl/room_view.hpp"

namespace quenbalo::sdl {
namespace {

// The room's size in the renderer's pixels.
SDL_Point room_pixels(SDL_Renderer* renderer) {
    // Rounded to the nearest pixel: a side of 101 units at scale 1.5 is 151.5 and gives 152.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer, &sx, &sy);
    return {static_cast<int>(std::lround(kRoomWidth * sx)),
            static_cast<int>(std::lround(kRoomHeight * sy))};
}

}  // namespace

bool StillLayer::fits(SDL_Renderer* renderer) const {
    const SDL_Point size = room_pixels(renderer);
    return texture_ && renderer == renderer_ && size.x == w_ && size.y == h_;
}

bool StillLayer::paint(SDL_Renderer* renderer, const std::function<void()>& draw) {
    if (!fits(renderer)) {
        const SDL_Point size = room_pixels(renderer);
        texture_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        if (!texture_) return false;
        renderer_ = renderer;
        w_ = size.x;
        h_ = size.y;
        // Copied pixel for pixel: nothing to filter or blend.
        SDL_SetTextureBlendMode(texture_.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture_.get(), SDL_ScaleModeNearest);
    }
    SDL_Texture* const window_target = SDL_GetRenderTarget(renderer);
    // Dropping the texture on failure makes fits() false, so the next paint starts from a new one.
    if (SDL_SetRenderTarget(renderer, texture_.get()) != 0) {
        texture_.reset();
        return false;
    }
    // Leaving the target gives the window back its logical size and scale.
    SDL_RenderSetScale(renderer, static_cast<float>(w_) / kRoomWidth,
                       static_cast<float>(h_) / kRoomHeight);
    // A texture that still fits is reused, so the last picture must be wiped first.
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    draw();
    SDL_SetRenderTarget(renderer, window_target);
    return true;
}

void StillLayer::copy(SDL_Renderer* renderer) const {
    const SDL_FRect room{0, 0, kRoomWidth, kRoomHeight};
    SDL_RenderCopyF(renderer, texture_.get(), nullptr, &room);
}

}  // namespace quenbalo::sdl
