#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <SDL.h>

#include "platform/result.hpp"
#include "platform/sdl/screenshot.hpp"
#include "platform/sdl/sdl_canvas.hpp"

namespace quenbalo::sdl {

// The screenshots a window run takes: the one the environment asks for at a
// step (QUENBALO_SCREENSHOT_AT), and one into the save folder each time the
// player presses the key.
class ScreenshotRequests {
  public:
    // The shot the environment asks for, if any; the error is one line.
    static Result<std::optional<ScreenshotRequest>> asked_by_environment();

    ScreenshotRequests(std::optional<ScreenshotRequest> at_step, std::filesystem::path save_dir)
        : at_step_(std::move(at_step)), save_dir_(std::move(save_dir)) {}

    // After `step` has been drawn: the shot asked for at it, if that is the step.
    std::optional<std::string> after_step(std::int64_t step, SDL_Renderer* renderer,
                                          SdlCanvas& canvas, int art_ppu) const;
    // The player's key: a shot named by the local time; the line for the log.
    Result<std::filesystem::path> on_request(SDL_Renderer* renderer, SdlCanvas& canvas,
                                             int art_ppu) const;

  private:
    std::optional<ScreenshotRequest> at_step_;
    std::filesystem::path save_dir_;
};

}  // namespace quenbalo::sdl
