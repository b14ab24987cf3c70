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

// A file of its own for a picture taken at `local` in `dir`: the time's name,
// or that name with -2, -3 … once taken. Created afresh, never through a link
// or over a file that is there; the open descriptor is the caller's to close.
struct NewFile {
    std::filesystem::path path;
    int fd = -1;
};
Result<NewFile> create_screenshot_file(const std::filesystem::path& dir, const std::tm& local);
// `file` itself, created afresh the same way; one that is there is an error.
Result<NewFile> create_new_file(const std::filesystem::path& file);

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
// room units and is told the pixels per unit. The error is one line. With `fd`
// the picture goes into that open file (which it closes), named `file`.
std::optional<std::string> save_screenshot(SDL_Renderer* renderer,
                                           const std::function<void(float)>& paint,
                                           const std::filesystem::path& file, int art_ppu,
                                           int fd = -1);

}  // namespace quenbalo::sdl
