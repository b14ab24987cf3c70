#pragma once

#include <SDL.h>

#include "platform/services.hpp"

namespace quenbalo::sdl {

class SdlDeviceSwitches final : public DeviceSwitches {
  public:
    // The renderer already draws straight to the window: nothing to switch.
    void draw_straight_to_screen() override {}
    // A game watched, not touched, for a while must not dim or lock.
    void keep_screen_awake() override { SDL_DisableScreenSaver(); }
    // The window turns every press into a tap and never reads SDL's click
    // count, so two quick taps are two taps already.
    void plain_taps_only() override {}
};

}  // namespace quenbalo::sdl
