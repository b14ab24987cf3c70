#include "platform/sdl/screenshot.hpp"

#include <SDL_image.h>

#include "platform/number_text.hpp"
#include "platform/sdl/room_view.hpp"
#include "platform/sdl/sdl_error.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/shown_word.hpp"

namespace quenbalo::sdl {

std::string screenshot_name(const std::tm& local) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return std::string("quenbalo-") + stamp + ".png";
}

Result<ScreenshotRequest> parse_screenshot_request(std::string_view text) {
    using R = Result<ScreenshotRequest>;
    const auto colon = text.find(':');
    const auto step = parse_number<std::int64_t>(text.substr(0, colon));
    if (colon == std::string_view::npos || !step || *step < 0 || colon + 1 == text.size())
        return R::failure("QUENBALO_SCREENSHOT_AT needs STEP:FILE, not " + shown_word(text));
    ScreenshotRequest request;
    request.step = *step;
    request.file = std::filesystem::path(text.substr(colon + 1));
    return request;
}

std::optional<std::string> save_screenshot(SDL_Renderer* renderer,
                                           const std::function<void(float)>& paint,
                                           const std::filesystem::path& file, int art_ppu) {
    const float ppu = static_cast<float>(art_ppu);
    const int w = kRoomWidth * art_ppu;
    const int h = kRoomHeight * art_ppu;
    const auto failed = [&](const char* what) {
        return "cannot save the screenshot " + file.string() + ": " + what + ": " + sdl_error();
    };
    const TexturePtr target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!target) return failed("no off-screen target");
    const SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!shot) return failed("no memory");

    // Leaving the target restores the window's logical size and scale.
    SDL_Texture* const window_target = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, target.get()) != 0) return failed("no off-screen target");
    SDL_RenderSetScale(renderer, ppu, ppu);
    paint(ppu);
    const int read = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                          shot->pitch);
    SDL_SetRenderTarget(renderer, window_target);
    if (read != 0) return failed("cannot read the pixels");
    if (IMG_SavePNG(shot.get(), file.string().c_str()) != 0) return failed("cannot write");
    return std::nullopt;
}

}  // namespace quenbalo::sdl
