#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace quenbalo::sdl {

// A PNG read a band of rows at a time, as 8-bit RGBA (an opaque picture gets
// alpha 255), so that a sheet can go into its texture without the whole
// picture ever being held beside it. Interlaced files are refused: their rows
// come only once the whole picture is read.
class PngBands {
  public:
    // Null and a one-line error when the file is missing, not a PNG or interlaced.
    static std::unique_ptr<PngBands> open(const std::filesystem::path& file, std::string& error);
    ~PngBands();
    PngBands(const PngBands&) = delete;
    PngBands& operator=(const PngBands&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // The next `rows` rows into `pixels` (width() * 4 bytes a row); the error on a damaged file.
    std::optional<std::string> read(int rows, std::uint8_t* pixels);

  private:
    PngBands() = default;
    std::FILE* file_ = nullptr;
    void* png_ = nullptr;   // png_structp
    void* info_ = nullptr;  // png_infop
    int width_ = 0, height_ = 0;
    std::string name_;
};

}  // namespace quenbalo::sdl
