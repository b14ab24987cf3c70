// The still layer on SDL's software renderer: a frame painted with it looks
// the same as the frame painted command by command.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include "platform/sdl/room_view.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "support/software_target.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::sdl {
namespace {

// Gives each test a software target of the room's size and two sprites cut from one generated
// sheet: an opaque "back" and a see-through "blob" with its origin in the middle.
class StillLayerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // An opaque square with a gradient, and a see-through one beside it.
        const SurfacePtr art(
            SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ABGR8888));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) {
                // In the right half alpha grows by 8 a column and 1 a row, so x = 40, y = 3 gives
                // 67. Blending over the wrong background or in the wrong order then changes the
                // pixels.
                const auto alpha = static_cast<Uint8>(x < 32 ? 255 : (x - 32) * 8 + y);
                const SDL_Rect px{x, y, 1, 1};
                SDL_FillRect(art.get(), &px,
                             SDL_MapRGBA(art->format, static_cast<Uint8>(x * 4),
                                         static_cast<Uint8>(y * 8), 128, alpha));
            }
        ASSERT_EQ(IMG_SavePNG(art.get(), (dir.path() / "art.png").string().c_str()), 0);
        auto table = SpriteTable::parse(R"({"pixels_per_unit": 1, "sprites": {
            "back": {"sheet": "art.png", "size": [32, 32], "frames": [[0, 0]]},
            "blob": {"sheet": "art.png", "size": [32, 32], "origin": [16, 16],
                     "frames": [[32, 0]]}}})",
                                        "test");
        ASSERT_TRUE(table) << table.error();
        sprites = std::move(*table);
        renderer = screen.renderer();
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }

    std::vector<Uint32> pixels() const {
        std::vector<Uint32> out(static_cast<std::size_t>(kRoomWidth * kRoomHeight));
        // ARGB8888 takes four bytes a pixel, hence a row length of the room width times 4.
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out.data(),
                                       kRoomWidth * 4),
                  0);
        return out;
    }

    test::SoftwareTarget screen{kRoomWidth, kRoomHeight};
    test::TempDir dir;
    SpriteTable sprites;
    // Borrowed from screen in SetUp; nothing here destroys it.
    SDL_Renderer* renderer = nullptr;
};

TEST_F(StillLayerTest, FramesLookTheSameWithTheLayerAsWithout) {
    // Declared before the canvas, which is given its sheets, so that it is destroyed after it.
    SheetLoading pictures(sprites, dir.path(), 1);
    ASSERT_EQ(pictures.finish(renderer), std::nullopt);
    SdlCanvas canvas(sprites, pictures.sheets());
    const SpriteId back = sprites.find("back"), blob = sprites.find("blob");
    int layered_frames = 0;
    // Long enough for the still pictures to settle, for one to change halfway, and for the layer
    // to settle again.
    for (int i = 0; i < 4 * StillPlan::kSettleFrames; ++i) {
        canvas.begin_step();
        // The sprite is 32 units square, so these scales stretch it over exactly the whole room.
        canvas.sprite({back, 0, 0, 0, kRoomWidth / 32.0, kRoomHeight / 32.0});
        canvas.sprite({blob, 0, 100, 100});
        // One that moves across still ones drawn before and after it.
        canvas.sprite({blob, 0, 60.0 + 4 * i, 110, 1.5, 1.5, 10.0 * i});
        canvas.sprite({blob, 0, 130, 112, -1, 1});
        canvas.sprite({blob, 0, 400, 300, 2, 2, 30, 0.5, 0xFF8040});
        canvas.ring(300, 200, 20, 4, 0x40FF40, 0.8);
        // The disc slides across the ring, which stands still, so shapes are tested for order and
        // blending as sprites are.
        canvas.disc(310.0 + i, 205, 12, 0x4040FF, 0.6);
        // A step in the middle changes a still picture.
        canvas.sprite({blob, i < 2 * StillPlan::kSettleFrames ? 0 : 1, 700, 400});
        canvas.paint_window(renderer, 1);
        // Fewer sprites painted than were given means that the rest came from the layer.
        layered_frames += canvas.painted_sprites() < canvas.sprite_count() ? 1 : 0;
        const std::vector<Uint32> layered = pixels();
        // Paints the same commands again over the layered frame. The opaque backdrop covers the
        // whole room, so nothing of the first painting shows through.
        canvas.paint(renderer, 1);
        const std::vector<Uint32> direct = pixels();
        // The match must be exact, without tolerance: a small difference would be visible as a
        // flicker whenever a picture enters or leaves the layer.
        ASSERT_EQ(layered, direct) << "frame " << i;
    }
    // If paint_window painted everything directly, the comparisons above would pass without
    // testing the layer, so more than half of the frames must have used it.
    EXPECT_GT(layered_frames, 2 * StillPlan::kSettleFrames) << "the layer was used";
}

}  // namespace
}  // namespace quenbalo::sdl
