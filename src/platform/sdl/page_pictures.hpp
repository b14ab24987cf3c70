#pragma once

#ifdef __EMSCRIPTEN__
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/sdl/sdl_handles.hpp"

namespace quenbalo::sdl {

// A picture the page decoded on a thread of its own (web/pre.js), made a
// texture a band of rows at a time over several frames, so that no frame holds
// the page's only thread for long. The page lets its pixels go once the last
// band is in, or when the upload is dropped.
class PagePictureUpload {
  public:
    // Null where the page holds no decoded pixels of the file (it decodes on
    // this thread, or not yet) or the renderer takes no RGBA textures; a
    // texture that cannot be made sets `error`.
    static std::unique_ptr<PagePictureUpload> start(SDL_Renderer* renderer,
                                                    const std::filesystem::path& file,
                                                    std::string& error);
    ~PagePictureUpload();
    PagePictureUpload(const PagePictureUpload&) = delete;
    PagePictureUpload& operator=(const PagePictureUpload&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // Copies bands until `budget_ms` has gone by, one band at least; whether
    // every row is in. An error is one line naming the file.
    bool copy(double budget_ms, std::string& error);
    // The texture, once copy() has put every row in.
    TexturePtr take() { return std::move(texture_); }

  private:
    PagePictureUpload() = default;
    std::string file_;
    TexturePtr texture_;
    std::vector<unsigned char> band_;
    int width_ = 0, height_ = 0, rows_ = 0, next_row_ = 0;
    bool started_ = false;  // the texture is made: the pixels are this upload's
};

}  // namespace quenbalo::sdl
#endif
