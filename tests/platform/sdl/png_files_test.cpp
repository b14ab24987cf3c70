#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdio>
#include <fstream>

#include "platform/sdl/png_files.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::sdl {
namespace {

// A picture whose every pixel differs, alpha too where it has any.
SurfacePtr varied(Uint32 format) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, format));
    if (!s) return s;
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            const SDL_Rect dot{x, y, 1, 1};
            SDL_FillRect(
                s.get(), &dot,
                SDL_MapRGBA(s->format, static_cast<Uint8>(x * 37), static_cast<Uint8>(y * 51),
                            static_cast<Uint8>(x * y * 7), static_cast<Uint8>(255 - x * y)));
        }
    return s;
}

SurfacePtr as_rgba(SDL_Surface* s) {
    return SurfacePtr(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0));
}

void expect_same_pixels(SDL_Surface* a, SDL_Surface* b) {
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            EXPECT_EQ(static_cast<const Uint32*>(a->pixels)[y * a->pitch / 4 + x],
                      static_cast<const Uint32*>(b->pixels)[y * b->pitch / 4 + x])
                << x << "," << y;
}

// Whatever kind of PNG a sheet is (with alpha, or opaque, which gets alpha 255),
// it reads as the pixels SDL_image reads from it.
TEST(PngFilesTest, ReadsAsSdlImageDoes) {
    for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        test::TempDir dir;
        const auto file = dir.path() / "sheet.png";
        const SurfacePtr made = varied(format);
        ASSERT_TRUE(made);
        ASSERT_EQ(IMG_SavePNG(made.get(), file.string().c_str()), 0);
        std::string error;
        const SurfacePtr read = read_png(file, error);
        ASSERT_TRUE(read) << error;
        EXPECT_EQ(read->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
        const SurfacePtr loaded(IMG_Load(file.string().c_str()));
        ASSERT_TRUE(loaded);
        expect_same_pixels(read.get(), as_rgba(loaded.get()).get());
    }
}

TEST(PngFilesTest, WritesWhatSdlImageReadsBack) {
    test::TempDir dir;
    const auto file = dir.path() / "shot.png";
    const SurfacePtr made = varied(SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(made);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(write_png(*made, out));
    ASSERT_EQ(std::fclose(out), 0);
    const SurfacePtr loaded(IMG_Load(file.string().c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    expect_same_pixels(made.get(), as_rgba(loaded.get()).get());
}

// A file that is not a whole PNG is one line naming it, never a picture.
TEST(PngFilesTest, ABadFileIsOneLineNamingIt) {
    test::TempDir dir;
    const SurfacePtr made = varied(SDL_PIXELFORMAT_RGBA32);
    ASSERT_TRUE(made);
    const auto whole = dir.path() / "whole.png";
    ASSERT_EQ(IMG_SavePNG(made.get(), whole.string().c_str()), 0);
    const auto size = std::filesystem::file_size(whole);
    std::filesystem::copy_file(whole, dir.path() / "cut.png");
    std::filesystem::resize_file(dir.path() / "cut.png", size / 2);
    std::ofstream(dir.path() / "text.png") << "not a picture\n";
    for (const char* name : {"missing.png", "cut.png", "text.png"}) {
        SCOPED_TRACE(name);
        const auto file = dir.path() / name;
        std::string error;
        EXPECT_FALSE(read_png(file, error));
        EXPECT_NE(error.find("cannot load the picture " + file.string() + ": "), std::string::npos)
            << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace quenbalo::sdl
