#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/sdl/sdl_handles.hpp"

namespace quenbalo::sdl {

// Whole PNG pictures in and out of SDL surfaces through libpng alone: the
// window links no image library of its own, whose decoders of other formats
// would only lengthen every start. The page reads and writes its pictures
// through SDL_image, whose browser build reads PNG itself.

// A picture read whole as SDL_PIXELFORMAT_RGBA32 (alpha 255 where the file has
// none); null and a one-line error naming the file when it is missing, not a
// PNG, interlaced or damaged.
SurfacePtr read_png(const std::filesystem::path& file, std::string& error);

// Writes an SDL_PIXELFORMAT_RGBA32 picture into an open file as 8-bit RGBA;
// false when it could not be written whole.
bool write_png(const SDL_Surface& picture, std::FILE* out);

}  // namespace quenbalo::sdl
