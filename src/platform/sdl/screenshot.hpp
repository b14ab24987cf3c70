#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <SDL.h>

#include "platform/result.hpp"

namespace quenbalo::sdl {

// quenbalo-YYYYmmdd-HHMMSS.png for a local time.
std::string screenshot_name(const std::tm& local);

// A screenshot asked for by the environment (QUENBALO_SCREENSHOT_AT), for
// tests that look at the real window: "<step>:<file>", taken once that step
// has been drawn.
struct ScreenshotRequest {
    std::int64_t step = 0;
    std::filesystem::path file;
};
Result<ScreenshotRequest> parse_screenshot_request(std::string_view text);

// Paints a frame off screen at the art's own resolution, `art_ppu` pixels per
// room unit, whatever the window's size, and saves it as PNG. `paint` draws in
// room units and is told the pixels per unit. The error is one line.
std::optional<std::string> save_screenshot(SDL_Renderer* renderer,
                                           const std::function<void(float)>& paint,
                                           const std::filesystem::path& file, int art_ppu);

}  // namespace quenbalo::sdl
