#include "platform/sdl/png_files.hpp"

#if !defined(__EMSCRIPTEN__)
#include <png.h>

#include <csetjmp>
#include <vector>

#include "platform/sdl/png_bands.hpp"

namespace quenbalo::sdl {
namespace {

void on_error(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

// Whatever libpng jumps over must be trivial: only plain values live here.
bool write_rows(png_structp png, png_infop info, std::FILE* out, png_uint_32 w, png_uint_32 h,
                png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, out);
    png_set_IHDR(png, info, w, h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

}  // namespace

SurfacePtr read_png(const std::filesystem::path& file, std::string& error) {
    const auto png = PngBands::open(file, error);
    if (!png) return nullptr;
    SurfacePtr picture(
        SDL_CreateRGBSurfaceWithFormat(0, png->width(), png->height(), 32, SDL_PIXELFORMAT_RGBA32));
    if (!picture) {
        error = "cannot load the picture " + file.string() + ": out of memory";
        return nullptr;
    }
    // The bands' rows are packed: a surface of 32-bit pixels has no padding.
    if (auto damaged = png->read(png->height(), static_cast<std::uint8_t*>(picture->pixels))) {
        error = *damaged;
        return nullptr;
    }
    return picture;
}

bool write_png(const SDL_Surface& picture, std::FILE* out) {
    if (picture.format->format != SDL_PIXELFORMAT_RGBA32 || out == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows(static_cast<std::size_t>(picture.h));
    for (int y = 0; y < picture.h; ++y)
        rows[static_cast<std::size_t>(y)] =
            static_cast<png_bytep>(picture.pixels) + static_cast<std::size_t>(y) * picture.pitch;
    const bool written =
        info != nullptr && write_rows(png, info, out, picture.w, picture.h, rows.data());
    if (png != nullptr) png_destroy_write_struct(&png, info ? &info : nullptr);
    return written;
}

}  // namespace quenbalo::sdl

#endif
