/*
 * Loads a sprite sheet from a real PNG through a software renderer and checks the picture kept
 * from it. The sprite is named to the loader before finish runs, and the picture is taken
 * afterwards. The sheet is red on the left and blue on the right, so a cut at the wrong place
 * shows up as a wrong colour.
 */
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "platform/sdl/sprite_sheets.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::sdl {
namespace {

Uint32 pixel(SDL_Surface* s, int x, int y) {
    // pitch is the length of a row in bytes, so dividing by 4 gives whole pixels. This holds only
    // for surfaces with 32 bits a pixel.
    return static_cast<const Uint32*>(s->pixels)[y * s->pitch / 4 + x];
}

// The window icon: a sprite's frame, cut from its sheet, centred in a clear square.
TEST(SpriteSheetsTest, KeepsASquareCopyOfOneSpritesFirstFrame) {
    test::TempDir dir;
    SurfacePtr sheet(SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(sheet);
    const Uint32 red = SDL_MapRGBA(sheet->format, 255, 0, 0, 255);
    const Uint32 blue = SDL_MapRGBA(sheet->format, 0, 0, 255, 255);
    const SDL_Rect left{0, 0, 4, 4}, right{4, 0, 4, 4};
    SDL_FillRect(sheet.get(), &left, red);
    SDL_FillRect(sheet.get(), &right, blue);
    ASSERT_EQ(IMG_SavePNG(sheet.get(), (dir.path() / "sheet.png").string().c_str()), 0);

    SpriteTable sprites;
    SpriteInfo info;
    info.name = "icon";
    info.sheet = "sheet.png";
    info.width = 2;  // room units: 4 x 2 pixels at 2 pixels a unit
    info.height = 1;
    info.frames = {{4, 1}};
    sprites.add(info);

    // The software renderer draws into this surface, which therefore has to outlive it.
    SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    SheetLoading loading(sprites, dir.path(), 2);
    loading.keep_picture_of(sprites.find("icon"));
    ASSERT_EQ(loading.finish(renderer), std::nullopt);
    const SurfacePtr icon = loading.take_kept_picture();
    SDL_DestroyRenderer(renderer);
    ASSERT_TRUE(icon);
    ASSERT_EQ(icon->w, 4);
    ASSERT_EQ(icon->h, 4);
    // blue was mapped for this same format, so pixels can be compared as plain numbers below.
    ASSERT_EQ(icon->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_RGBA32));
    for (int x = 0; x < 4; ++x) {
        // The picture is 4 by 2 pixels in a 4 by 4 square, so it fills rows 1 and 2. On a
        // little-endian machine RGBA32 keeps alpha in the top byte, which the shift extracts.
        EXPECT_EQ(pixel(icon.get(), x, 0) >> 24, 0u) << x;  // clear above and below
        EXPECT_EQ(pixel(icon.get(), x, 1), blue) << x;
        EXPECT_EQ(pixel(icon.get(), x, 2), blue) << x;
        EXPECT_EQ(pixel(icon.get(), x, 3) >> 24, 0u) << x;
    }
    IMG_Quit();
    SDL_Quit();
}

}  // namespace
}  // namespace quenbalo::sdl
