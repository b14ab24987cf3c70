#include "platform/sdl/screenshot_requests.hpp"

#include <cstdlib>
#include <ctime>
#include <system_error>

#include "platform/shown_word.hpp"

namespace quenbalo::sdl {
namespace {

std::optional<std::string> save(const std::filesystem::path& file, SDL_Renderer* renderer,
                                SdlCanvas& canvas, int art_ppu, int fd = -1) {
    canvas.invalidate();
    return save_screenshot(
        renderer, [&](float ppu) { canvas.paint(renderer, ppu); }, file, art_ppu, fd);
}

}  // namespace

Result<std::optional<ScreenshotRequest>> ScreenshotRequests::asked_by_environment() {
    using Asked = Result<std::optional<ScreenshotRequest>>;
    const char* env = std::getenv("QUENBALO_SCREENSHOT_AT");
    if (env == nullptr || *env == '\0') return Asked(std::nullopt);
    auto request = parse_screenshot_request(env);
    if (!request) return Asked::failure(request.error());
    // Said before the run rather than at its step: the shot would never be taken.
    std::error_code ec;
    if (std::filesystem::symlink_status(request->file, ec).type() !=
        std::filesystem::file_type::not_found)
        return Asked::failure("QUENBALO_SCREENSHOT_AT names " + shown_word(request->file.string()) +
                              ", which is there already; a screenshot never goes over a file or "
                              "through a link");
    return Asked(std::move(*request));
}

std::optional<std::string> ScreenshotRequests::after_step(std::int64_t step, SDL_Renderer* renderer,
                                                          SdlCanvas& canvas, int art_ppu) const {
    if (!at_step_ || at_step_->step != step) return std::nullopt;
    auto file = create_new_file(at_step_->file);
    if (!file) return file.error();
    return save(file->path, renderer, canvas, art_ppu, file->fd);
}

Result<std::filesystem::path> ScreenshotRequests::on_request(SDL_Renderer* renderer,
                                                             SdlCanvas& canvas, int art_ppu) const {
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    std::error_code ec;
    std::filesystem::create_directories(save_dir_, ec);
    // Each press its own file: presses within a second must not overwrite each other.
    auto file = create_screenshot_file(save_dir_, local);
    if (!file) return Result<std::filesystem::path>::failure(file.error());
    if (auto error = save(file->path, renderer, canvas, art_ppu, file->fd))
        return Result<std::filesystem::path>::failure(std::move(*error));
    return file->path;
}

}  // namespace quenbalo::sdl
