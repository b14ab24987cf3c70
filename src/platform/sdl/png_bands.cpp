/*
 * Decodes a PNG through libpng in two stages. open() reads the header, sets up the conversion to
 * RGBA and refuses what cannot be read in order; read() then hands out rows from where the last
 * call stopped. The helpers around the reading calls each set their own jump point, because a jump
 * is valid only while the function that set it is still running. The error text goes to a local
 * string of the caller, attached just for the length of such a call.
 */
#include "platform/sdl/png_bands.hpp"

// The browser build decodes its pictures through SDL_image alone.
#if !defined(__EMSCRIPTEN__)
#include <png.h>

#include <csetjmp>
#include <vector>

namespace quenbalo::sdl {
namespace {

// libpng reports errors by jumping back: the message is kept here on the way.
void on_error(png_structp png, png_const_charp message) {
    // Null outside the calls that wait for a message; the jump happens either way.
    auto* error = static_cast<std::string*>(png_get_error_ptr(png));
    if (error != nullptr) *error = message;
    png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

// Whatever libpng jumps over must be trivial: only plain values live here.
bool read_header(png_structp png, png_infop info, std::FILE* file, int& w, int& h,
                 bool& interlaced) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    w = static_cast<int>(png_get_image_width(png, info));
    h = static_cast<int>(png_get_image_height(png, info));
    interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    // Whatever the file holds, 8-bit RGBA comes out.
    png_set_strip_16(png);
    // Pixels of 1, 2 or 4 bits get a byte each; expanding then turns palettes into RGB and a
    // transparency chunk into alpha.
    png_set_packing(png);
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    // Fills in alpha only where the picture still has none.
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    return true;
}

bool read_rows(png_structp png, png_bytepp rows, png_uint_32 count) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_rows(png, rows, nullptr, count);
    return true;
}

}  // namespace

std::unique_ptr<PngBands> PngBands::open(const std::filesystem::path& file, std::string& error) {
    std::unique_ptr<PngBands> bands(new PngBands());
    bands->name_ = file.string();
    const std::string cannot = "cannot load the picture " + bands->name_ + ": ";
    bands->file_ = std::fopen(bands->name_.c_str(), "rb");
    if (bands->file_ == nullptr) {
        error = cannot + "cannot open it";
        return nullptr;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, on_error, on_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bands->png_ = png;
    // Both handles are stored before the check, so the destructor frees whichever was made on
    // every early return.
    bands->info_ = info;
    if (png == nullptr || info == nullptr) {
        error = cannot + "out of memory";
        return nullptr;
    }
    std::string message;
    png_set_error_fn(png, &message, on_error, on_warning);
    bool interlaced = false;
    if (!read_header(png, info, bands->file_, bands->width_, bands->height_, interlaced)) {
        error = cannot + message;
        return nullptr;
    }
    if (interlaced) {
        error = cannot + "interlaced";
        return nullptr;
    }
    // `message` dies with this function, so the handler must not keep its address.
    png_set_error_fn(png, nullptr, on_error, on_warning);
    return bands;
}

PngBands::~PngBands() {
    auto* png = static_cast<png_structp>(png_);
    auto* info = static_cast<png_infop>(info_);
    if (png != nullptr) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
    if (file_ != nullptr) std::fclose(file_);
}

std::optional<std::string> PngBands::read(int rows, std::uint8_t* pixels) {
    auto* png = static_cast<png_structp>(png_);
    // One pointer per row, tightly packed: at a width of 10, row 3 starts at byte 3 * 10 * 4 =
    // 120.
    std::vector<png_bytep> starts(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
        starts[static_cast<std::size_t>(r)] = pixels + static_cast<std::size_t>(r) * width_ * 4;
    std::string message;
    png_set_error_fn(png, &message, on_error, on_warning);
    const bool read = read_rows(png, starts.data(), static_cast<png_uint_32>(rows));
    png_set_error_fn(png, nullptr, on_error, on_warning);
    if (!read) return "cannot load the picture " + name_ + ": " + message;
    return std::nullopt;
}

}  // namespace quenbalo::sdl

#endif
