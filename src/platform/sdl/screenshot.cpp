#include "platform/sdl/screenshot.hpp"

#include <fcntl.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <SDL_image.h>
#endif

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/number_text.hpp"
#include "platform/sdl/png_files.hpp"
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

namespace {
// Created afresh: never a file or a link that is there already (EEXIST).
int open_new(const std::filesystem::path& file) {
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
}

Result<NewFile> cannot_create(const std::filesystem::path& file, int error) {
    return Result<NewFile>::failure(
        "cannot save the screenshot " + file.string() + ": " +
        (error == EEXIST ? std::string("a file or link is there already; it is never written over")
                         : std::string(std::strerror(error))));
}
}  // namespace

Result<NewFile> create_new_file(const std::filesystem::path& file) {
    const int fd = open_new(file);
    if (fd < 0) return cannot_create(file, errno);
    return NewFile{file, fd};
}

Result<NewFile> create_screenshot_file(const std::filesystem::path& dir, const std::tm& local) {
    constexpr int kMostNames = 1000;
    const std::string name = screenshot_name(local);
    const std::string stem = name.substr(0, name.size() - 4);  // without ".png"
    for (int n = 1; n <= kMostNames; ++n) {
        const auto file = dir / (n == 1 ? name : stem + "-" + std::to_string(n) + ".png");
        const int fd = open_new(file);
        if (fd >= 0) return NewFile{file, fd};
        if (errno != EEXIST) return cannot_create(file, errno);
    }
    return Result<NewFile>::failure("cannot save the screenshot in " + dir.string() +
                                    ": every name for this second is taken");
}

Result<ScreenshotRequest> parse_screenshot_request(std::string_view text) {
    using R = Result<ScreenshotRequest>;
    // The first colon splits, so "120:a:b.png" means step 120 and the file "a:b.png". Without a
    // colon the whole text is tried as a number, and the check for npos refuses it.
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
                                           const std::filesystem::path& file, int art_ppu, int fd) {
    // Given a file of its own, it is closed on every way out, and what a
    // failure left in it goes too.
    std::FILE* out = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    if (fd >= 0 && out == nullptr) ::close(fd);
    const auto drop = [&] {
        if (out != nullptr) std::fclose(std::exchange(out, nullptr));
        if (fd >= 0) ::unlink(file.c_str());
    };
    const float ppu = static_cast<float>(art_ppu);
    const int w = kRoomWidth * art_ppu;
    const int h = kRoomHeight * art_ppu;
    const auto failed = [&](const char* what) {
        drop();
        return "cannot save the screenshot " + file.string() + ": " + what + ": " + sdl_error();
    };
    if (fd >= 0 && out == nullptr) return failed("cannot open");
    const TexturePtr target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
    if (!target) return failed("no off-screen target");
    // Read back in the byte order a PNG row has.
    const SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shot) return failed("no memory");

    // Leaving the target restores the window's logical size and scale.
    SDL_Texture* const window_target = SDL_GetRenderTarget(renderer);
    if (SDL_SetRenderTarget(renderer, target.get()) != 0) return failed("no off-screen target");
    SDL_RenderSetScale(renderer, ppu, ppu);
    paint(ppu);
    const int read =
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch);
    SDL_SetRenderTarget(renderer, window_target);
    if (read != 0) return failed("cannot read the pixels");
#ifdef __EMSCRIPTEN__
    if (out == nullptr) {
        if (IMG_SavePNG(shot.get(), file.string().c_str()) != 0) return failed("cannot write");
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromFP(out, SDL_FALSE);
    const bool written = rw != nullptr && IMG_SavePNG_RW(shot.get(), rw, 1) == 0;
#else
    if (out == nullptr) {
        std::FILE* named = std::fopen(file.c_str(), "wb");
        const bool whole = named != nullptr && write_png(*shot, named);
        if (named != nullptr && std::fclose(named) != 0) return failed("cannot write");
        if (!whole) return failed("cannot write");
        return std::nullopt;
    }
    const bool written = write_png(*shot, out);
#endif
    if (!written || std::fflush(out) != 0 || ::fsync(::fileno(out)) != 0)
        return failed("cannot write");
    const bool closed = std::fclose(std::exchange(out, nullptr)) == 0;
    if (!closed) return failed("cannot write");
    return std::nullopt;
}

}  // namespace quenbalo::sdl
