#include "platform/sdl/sdl_window.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <SDL_image.h>
#endif

#include "platform/sdl/room_view.hpp"
#include "platform/sdl/window_manager.hpp"
#include "platform/start_stage.hpp"

namespace quenbalo::sdl {

// The name must match exactly: "dummy" counts when `requested` is "dummy", not when it is null or
// a list of names.
bool shows_a_window(std::string_view driver, const char* requested) {
    if (driver != "offscreen" && driver != "dummy") return true;
    return requested != nullptr && driver == requested;
}

// With wayland, x11 and dummy compiled in, no runtime folder and no absolute socket path, the
// result is "x11".
std::string drivers_to_try(const std::vector<std::string>& compiled, const char* runtime_dir,
                           const char* wayland_display) {
    // Without a runtime folder a display server can only be reached by an
    // absolute socket path; otherwise its client library prints an error of
    // its own before failing.
    const bool runtime = runtime_dir != nullptr && *runtime_dir != '\0';
    const bool absolute = wayland_display != nullptr && *wayland_display == '/';
    std::string list;
    for (const std::string& d : compiled) {
        if (d == "wayland" && !runtime && !absolute) continue;
        if (d == "offscreen" || d == "dummy") continue;  // they show nothing
        if (!list.empty()) list += ',';
        list += d;
    }
    return list;
}

std::unique_ptr<SdlWindow> SdlWindow::open(
    const WindowSettings& settings, const std::function<void(SDL_Window*)>& before_renderer) {
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
        std::vector<std::string> compiled;
        for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
            compiled.emplace_back(SDL_GetVideoDriver(i));
        const std::string list = drivers_to_try(compiled, std::getenv("XDG_RUNTIME_DIR"),
                                                std::getenv("WAYLAND_DISPLAY"));
        if (list.empty()) return nullptr;
        SDL_SetHint(SDL_HINT_VIDEODRIVER, list.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    w->video_started_ = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver == nullptr || !shows_a_window(driver, std::getenv("SDL_VIDEODRIVER")))
        return nullptr;
#ifdef __EMSCRIPTEN__
    IMG_Init(IMG_INIT_PNG);
#endif
    // Read when textures are made: art is drawn scaled, so filter it.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    SDL_Rect desktop{0, 0, kRoomWidth, kRoomHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const double scale = initial_window_scale(desktop.w, desktop.h);
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen && w->fullscreen_carried_out()) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
#ifdef __EMSCRIPTEN__
    // The page draws with WebGL only: asked for now, the window is not made a
    // second time when the renderer comes.
    flags |= SDL_WINDOW_OPENGL;
    // The window, its renderer and the first pictures' loading a task each.
    // Nothing the window does is drawn (the page keeps the canvas out of sight
    // and its own title, web/): a frame drawn now would keep the renderer's
    // shaders waiting on the browser's GPU side.
    next_start_stage();
#endif
    w->window_.reset(SDL_CreateWindow("quenbalo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      static_cast<int>(std::lround(kRoomWidth * scale)),
                                      static_cast<int>(std::lround(kRoomHeight * scale)), flags));
    if (!w->window_) return nullptr;
    w->fullscreen_when_shown_ = settings.fullscreen && !w->fullscreen_carried_out();
#ifdef __EMSCRIPTEN__
    next_start_stage();
#else
    if (before_renderer) before_renderer(w->window());
#endif

    const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    w->renderer_.reset(SDL_CreateRenderer(w->window(), -1, SDL_RENDERER_ACCELERATED | vsync));
    if (!w->renderer_) w->renderer_.reset(SDL_CreateRenderer(w->window(), -1, vsync));
    if (!w->renderer_) return nullptr;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(w->renderer(), &info) == 0)
        w->vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    SDL_RenderSetLogicalSize(w->renderer(), kRoomWidth, kRoomHeight);
#ifdef __EMSCRIPTEN__
    // The page's pictures are already on their way (web/pre.js): the first
    // sheet's loading can start after the renderer.
    if (before_renderer) {
        next_start_stage();
        before_renderer(w->window());
    }
#endif
    return w;
}

SdlWindow::~SdlWindow() {
    renderer_.reset();
    window_.reset();
    if (video_started_) {
#ifdef __EMSCRIPTEN__
        IMG_Quit();
#endif
        SDL_Quit();
    }
}

void SdlWindow::show() {
    SDL_ShowWindow(window());
    // A window not yet on the display is placed where the display likes.
    if (std::exchange(fullscreen_when_shown_, false)) emulate_fullscreen(true);
}

bool SdlWindow::fullscreen_carried_out() {
    if (!fullscreen_carried_out_) fullscreen_carried_out_ = fullscreen_is_carried_out();
    return *fullscreen_carried_out_;
}

void SdlWindow::toggle_fullscreen() {
    if (!fullscreen_carried_out()) {
        emulate_fullscreen(!windowed_);
        return;
    }
    const bool full = (SDL_GetWindowFlags(window()) & SDL_WINDOW_FULLSCREEN) != 0;
    SDL_SetWindowFullscreen(window(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::emulate_fullscreen(bool on) {
    // Nothing stands between the window and the display here, so a move and a
    // resize take effect as asked, and SDL hears of the size it really has.
    if (on) {
        SDL_Rect before{};
        SDL_GetWindowPosition(window(), &before.x, &before.y);
        SDL_GetWindowSize(window(), &before.w, &before.h);
        SDL_Rect screen{};
        if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window())), &screen) != 0)
            return;
        windowed_ = before;
        SDL_SetWindowPosition(window(), screen.x, screen.y);
        SDL_SetWindowSize(window(), screen.w, screen.h);
    } else if (windowed_) {
        SDL_SetWindowSize(window(), windowed_->w, windowed_->h);
        SDL_SetWindowPosition(window(), windowed_->x, windowed_->y);
        windowed_.reset();
    }
}

float SdlWindow::pixels_per_unit() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer(), &sx, &sy);
    // The floor keeps the result above zero, so it can be divided by.
    return std::max(0.01f, std::min(sx, sy));
}

void SdlWindow::let_go_of_released() const {
    SDL_Renderer* r = renderer_.get();
    Uint8 red = 0, green = 0, blue = 0, alpha = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawColor(r, &red, &green, &blue, &alpha);
    SDL_GetRenderDrawBlendMode(r, &mode);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 0);
    const SDL_Rect dot{0, 0, 1, 1};
    SDL_RenderFillRect(r, &dot);
    SDL_RenderFlush(r);
    SDL_SetRenderDrawColor(r, red, green, blue, alpha);
    SDL_SetRenderDrawBlendMode(r, mode);
}

}  // namespace quenbalo::sdl
