#ifdef __EMSCRIPTEN__

#include "platform/sdl/page_pictures.hpp"

#include <algorithm>

#include <emscripten/emscripten.h>

#include "platform/sdl/sdl_error.hpp"

namespace {
EM_JS(int, page_picture_size, (const char* file, int* width, int* height), {
    var picture = Module['pagePicture'](UTF8ToString(file));
    if (!picture) return 0;
    HEAP32[width >> 2] = picture.width;
    HEAP32[height >> 2] = picture.height;
    return 1;
});
EM_JS(int, page_picture_rows, (const char* file, int y, int rows, unsigned char* into), {
    var picture = Module['pagePicture'](UTF8ToString(file));
    if (!picture) return 0;
    var row = picture.width * 4;
    HEAPU8.set(picture.pixels.subarray(y * row, (y + rows) * row), into);
    return 1;
});
EM_JS(void, page_picture_taken, (const char* file),
      { Module['pagePictureTaken'](UTF8ToString(file)); });

// A band's bytes: a copy this size is well under a millisecond on a phone.
constexpr int kBandBytes = 256 * 1024;
}  // namespace

namespace quenbalo::sdl {

std::unique_ptr<PagePictureUpload> PagePictureUpload::start(SDL_Renderer* renderer,
                                                            const std::filesystem::path& file,
                                                            std::string& error) {
    std::unique_ptr<PagePictureUpload> upload(new PagePictureUpload());
    upload->file_ = file.string();
    if (!page_picture_size(upload->file_.c_str(), &upload->width_, &upload->height_))
        return nullptr;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::find(info.texture_formats, info.texture_formats + info.num_texture_formats,
                  SDL_PIXELFORMAT_RGBA32) == info.texture_formats + info.num_texture_formats)
        return nullptr;
    upload->texture_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, upload->width_,
                                             upload->height_));
    if (!upload->texture_) {
        error = "cannot make a texture of " + upload->file_ + ": " + sdl_error();
        return nullptr;
    }
    upload->started_ = true;
    upload->rows_ = std::max(1, kBandBytes / std::max(1, upload->width_ * 4));
    upload->band_.resize(static_cast<std::size_t>(upload->width_) * 4 *
                         static_cast<std::size_t>(upload->rows_));
    return upload;
}

PagePictureUpload::~PagePictureUpload() {
    // Not started, the pixels stay for the game's whole read of the picture.
    if (started_) page_picture_taken(file_.c_str());
}

bool PagePictureUpload::copy(double budget_ms, std::string& error) {
    const double until = emscripten_get_now() + budget_ms;
    do {
        if (next_row_ >= height_) return true;
        const int rows = std::min(rows_, height_ - next_row_);
        if (!page_picture_rows(file_.c_str(), next_row_, rows, band_.data())) {
            error = "the page let the picture " + file_ + " go before it was in";
            return false;
        }
        const SDL_Rect part{0, next_row_, width_, rows};
        if (SDL_UpdateTexture(texture_.get(), &part, band_.data(), width_ * 4) != 0) {
            error = "cannot make a texture of " + file_ + ": " + sdl_error();
            return false;
        }
        next_row_ += rows;
    } while (emscripten_get_now() < until);
    return next_row_ >= height_;
}

}  // namespace quenbalo::sdl

#endif
