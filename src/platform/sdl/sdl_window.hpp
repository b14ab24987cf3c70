#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "platform/sdl/sdl_handles.hpp"

namespace quenbalo::sdl {

struct WindowSettings {
    bool fullscreen = false;  // desktop fullscreen
    bool vsync = true;        // where the driver gives it
};

// Whether SDL's video driver puts a window in front of someone. SDL falls back
// to drivers that draw nowhere ("offscreen", "dummy") when there is no
// display; those count only when asked for by name in SDL_VIDEODRIVER.
bool shows_a_window(std::string_view driver, const char* requested);

// When SDL_VIDEODRIVER names none: the compiled-in drivers worth trying, in
// SDL's order, as SDL's comma-separated list. A display server that cannot be
// reached without a runtime folder is left out, so it does not print its own
// error before ours.
std::string drivers_to_try(const std::vector<std::string>& compiled, const char* runtime_dir,
                           const char* wayland_display);

// SDL's video, the game window and its renderer, set to the room's logical
// size once and for all. The window opens hidden so that a launch that fails
// while loading never flashes one; show() it when ready.
class SdlWindow {
  public:
    // Nothing when there is no display to open a window on. Making the
    // renderer takes a while: `before_renderer` runs once the window exists,
    // for work that needs only its size (in the page, once the renderer is made
    // too, where nothing runs beside it).
    static std::unique_ptr<SdlWindow> open(
        const WindowSettings& settings,
        const std::function<void(SDL_Window*)>& before_renderer = nullptr);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    void show();
    void present() {
        SDL_RenderPresent(renderer_.get());
        if (!first_present_) first_present_ = std::chrono::steady_clock::now();
    }
    // When the first frame was on screen, once it is.
    std::optional<std::chrono::steady_clock::time_point> first_present() const {
        return first_present_;
    }
    // A software driver frees a texture let go only once no draw refers to it,
    // and the last frame's last picture stays referred to until the next draw:
    // a clear one here, so that it goes before other pictures load beside it.
    void let_go_of_released() const;
    void set_icon(SDL_Surface* icon) const { SDL_SetWindowIcon(window_.get(), icon); }
    void toggle_fullscreen();
    // Whether presenting waits for the display.
    bool vsync() const { return vsync_; }
    // Output pixels per room unit as the window is now.
    float pixels_per_unit() const;

  private:
    SdlWindow() = default;

    bool video_started_ = false;
    std::optional<std::chrono::steady_clock::time_point> first_present_;
    // Without a display that carries fullscreen out, it is the window made the
    // display's size at its corner; where and how large it was before.
    // Asked of the display once it matters (a second connection to it takes a
    // while): fullscreen asked at the start, or the first toggle.
    std::optional<bool> fullscreen_carried_out_;
    bool fullscreen_carried_out();
    std::optional<SDL_Rect> windowed_;
    bool fullscreen_when_shown_ = false;
    void emulate_fullscreen(bool on);
    WindowPtr window_;
    RendererPtr renderer_;
    bool vsync_ = false;
};

}  // namespace quenbalo::sdl
