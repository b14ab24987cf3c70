// Loading behind the boot screen, on SDL's software renderer (no window needed).
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <thread>

#include <SDL_image.h>

#include "platform/sdl/asset_loading.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "support/software_target.hpp"
#include "support/temp_dir.hpp"

namespace quenbalo::sdl {
namespace {

TEST(ArtScaleTest, TwoXOnlyWhereTheDrawableIsAtLeastOneAndAHalfTimesTheRoom) {
    const std::vector<int> both{1, 2};
    // The switch sits exactly at 1.5: 1.49 pixels a unit still takes the 1x art and 1.5 takes 2x.
    // At 4.0 the answer stays 2, the largest scale on offer.
    const struct {
        double drawable_ppu;
        int scale;
    } cases[] = {{0.5, 1}, {1.0, 1}, {1.49, 1}, {1.5, 2}, {2.25, 2}, {4.0, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(choose_art_scale(both, c.drawable_ppu), c.scale) << c.drawable_ppu;
    EXPECT_EQ(choose_art_scale({2}, 1.0), 2) << "the only scale there is";
}

TEST(ArtScaleTest, SheetsAreFoundInTheirScalesFolderOrUnderTheirOwnNameWithOneSize) {
    // The scales are written in descending order to show that parse sorts them, and sprite "t"
    // names b.png, which has no entry under "sheets", so parse has to add that sheet itself with
    // both flags off.
    const auto scaled = SpriteTable::parse(R"({"pixels_per_unit": 1, "scales": [2, 1],
        "sheets": [{"file": "sprites/a.png", "size": [8, 4], "opaque": true, "first": true}],
        "sprites": {"s": {"sheet": "sprites/a.png", "size": [4, 4], "frames": [[0, 0]]},
                    "t": {"sheet": "sprites/b.png", "size": [4, 4], "frames": [[0, 0]]}}})",
                                           "scaled");
    ASSERT_TRUE(scaled) << scaled.error();
    EXPECT_EQ(scaled->scales(), (std::vector<int>{1, 2}));
    EXPECT_EQ(scaled->file_at_scale("sprites/a.png", 2), "sprites/2x/a.png");
    ASSERT_EQ(scaled->sheets().size(), 2u) << "an unlisted sheet still loads";
    EXPECT_TRUE(scaled->sheets()[0].opaque && scaled->sheets()[0].first);
    EXPECT_FALSE(scaled->sheets()[1].opaque || scaled->sheets()[1].first);

    const auto single = SpriteTable::parse(
        R"({"pixels_per_unit": 2, "sprites": {"s": {"sheet": "a.png", "size": [4, 4],
            "frames": [[0, 0]]}}})",
        "single");
    ASSERT_TRUE(single) << single.error();
    EXPECT_TRUE(single->scales().empty());
    EXPECT_EQ(single->file_at_scale("a.png", 2), "a.png");

    for (const char* bad : {R"({"scales": [], "sprites": {}})", R"({"scales": [0], "sprites": {}})",
                            R"({"sheets": [{"opaque": true}], "sprites": {}})"})
        EXPECT_FALSE(SpriteTable::parse(bad, "bad")) << bad;
}

// Two sheets at 1x and 2x: the boot sheet, first, and the rest.
class SheetLoadingTest : public ::testing::Test {
  protected:
    // Table sizes are in units and the files in pixels, so rest.png, 16 by 8 units, is 16 pixels
    // wide at 1x and 32 at 2x; the tests tell from a texture's width which file was loaded.
    void SetUp() override {
        for (const int scale : {1, 2}) {
            std::filesystem::create_directories(dir.path() / "sprites" /
                                                (std::to_string(scale) + "x"));
            write_png("boot.png", 8, 4, scale, 0xFF);
            write_png("rest.png", 16, 8, scale, 0x80);
        }
        // The "rest" sprite's one frame starts at x = 8 and is 8 wide, so it needs the sheet's
        // full 16 units. Neither sheet lists rooms: the boot sheet then goes with room 0, and the
        // other is loaded for room 1.
        auto table = SpriteTable::parse(R"({"pixels_per_unit": 1, "scales": [1, 2], "sheets": [
            {"file": "sprites/boot.png", "size": [8, 4], "opaque": true, "first": true},
            {"file": "sprites/rest.png", "size": [16, 8]}],
            "sprites": {"boot": {"sheet": "sprites/boot.png", "size": [8, 4], "frames": [[0, 0]]},
                        "rest": {"sheet": "sprites/rest.png", "size": [8, 8], "frames": [[8, 0]]}}})",
                                        "test");
        ASSERT_TRUE(table) << table.error();
        sprites = std::move(*table);
        renderer = screen.renderer();
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
    }
    void write_png(const char* name, int w, int h, int scale, Uint8 alpha) {
        const SurfacePtr s(
            SDL_CreateRGBSurfaceWithFormat(0, w * scale, h * scale, 32, SDL_PIXELFORMAT_ABGR8888));
        SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 200, 100, 50, alpha));
        ASSERT_EQ(IMG_SavePNG(s.get(), file(name, scale).string().c_str()), 0);
    }
    std::filesystem::path file(const char* name, int scale) const {
        return dir.path() / "sprites" / (std::to_string(scale) + "x") / name;
    }
    // Pixels across the texture a sprite is drawn from now; 0 when there is none.
    int texture_width(const SheetLoading& pictures, const char* sprite) const {
        // SDL_QueryTexture fails on a null texture without writing to w, so this starting value is
        // what a sprite with no texture reports.
        int w = 0;
        SDL_QueryTexture(pictures.sheets().texture_of(sprites.find(sprite)), nullptr, nullptr, &w,
                         nullptr);
        return w;
    }

    test::SoftwareTarget screen{32, 16};
    test::TempDir dir;
    SpriteTable sprites;
    SDL_Renderer* renderer = nullptr;
};

TEST_F(SheetLoadingTest, TheBootSheetIsInAtOnceTheRestBeforeAnyOtherRoomSteps) {
    SheetLoading pictures(sprites, dir.path(), 2);
    SoundTable no_sounds;
    SoundLoading sounds(nullptr, no_sounds, dir.path());
    AssetLoading loading(pictures, sounds);

    ASSERT_EQ(pictures.load_first(renderer), std::nullopt);
    const SpriteId boot = sprites.find("boot"), rest = sprites.find("rest");
    ASSERT_NE(pictures.sheets().texture_of(boot), nullptr);
    EXPECT_TRUE(pictures.sheets().opaque(boot));
    EXPECT_TRUE(loading.ready_for(0)) << "the boot room needs only its picture";

    ASSERT_EQ(loading.wait_for(1, renderer), std::nullopt);
    EXPECT_TRUE(loading.ready_for(1));
    ASSERT_NE(pictures.sheets().texture_of(rest), nullptr);
    EXPECT_FALSE(pictures.sheets().opaque(rest));
    EXPECT_EQ(texture_width(pictures, "rest"), 32) << "the 2x file";
    EXPECT_EQ(pictures.sheets().pixels_per_unit(), 2);
    EXPECT_EQ(pictures.sheets().frame_factor(), 2);
}

TEST_F(SheetLoadingTest, OnceTheFirstFrameIsShownTheRestComesInBehindTheGame) {
    SheetLoading pictures(sprites, dir.path(), 1);
    SoundTable no_sounds;
    SoundLoading sounds(nullptr, no_sounds, dir.path());
    AssetLoading loading(pictures, sounds);
    ASSERT_EQ(pictures.load_first(renderer), std::nullopt);
    loading.stepping(0, 1);
    loading.shown();
    bool arrived = false;
    while (!loading.all_in()) {
        ASSERT_EQ(loading.poll(renderer, arrived), std::nullopt);
        std::this_thread::yield();
    }
    EXPECT_TRUE(loading.ready_for(1)) << "with no wait for the menu";
    EXPECT_NE(pictures.sheets().texture_of(sprites.find("rest")), nullptr);
}

TEST_F(SheetLoadingTest, TheBootPictureGoesWithTheBootRoomAndComesBackWithIt) {
    SheetLoading pictures(sprites, dir.path(), 1);
    SoundTable no_sounds;
    SoundLoading sounds(nullptr, no_sounds, dir.path());
    AssetLoading loading(pictures, sounds);
    ASSERT_EQ(loading.wait_for(0, renderer), std::nullopt);
    ASSERT_EQ(loading.wait_for(1, renderer), std::nullopt);
    const SpriteId boot = sprites.find("boot"), rest = sprites.find("rest");

    // stepping says which room runs now and releases sheets within the call: room 0 keeps the boot
    // texture, room 1 drops it with no poll or finish in between. From then on ready_for(0) is
    // false until a new wait_for(0) brings the sheet back.
    loading.stepping(0);
    EXPECT_NE(pictures.sheets().texture_of(boot), nullptr) << "still on screen";
    loading.stepping(1);
    EXPECT_EQ(pictures.sheets().texture_of(boot), nullptr);
    EXPECT_NE(pictures.sheets().texture_of(rest), nullptr);
    EXPECT_TRUE(loading.ready_for(1));
    EXPECT_FALSE(loading.ready_for(0));

    ASSERT_EQ(loading.wait_for(0, renderer), std::nullopt);
    EXPECT_TRUE(loading.ready_for(0));
    EXPECT_NE(pictures.sheets().texture_of(boot), nullptr);
}

// The window icon comes from a sheet that loads behind the boot screen, at the art's scale.
TEST_F(SheetLoadingTest, TheKeptPictureIsCutWhenItsSheetLoadsAtTheArtsScale) {
    SheetLoading pictures(sprites, dir.path(), 2);
    // The request goes in before anything loads, because the picture is cut as its sheet arrives.
    // load_first brings only the boot sheet, so the first take returns null; after finish the
    // surface is handed to the caller, and another take returns null again.
    pictures.keep_picture_of(sprites.find("rest"));
    ASSERT_EQ(pictures.load_first(renderer), std::nullopt);
    EXPECT_FALSE(pictures.take_kept_picture()) << "its sheet is not in yet";
    pictures.stepping(0, 1);  // the boot room announces the next
    ASSERT_EQ(pictures.finish(renderer), std::nullopt);
    const SurfacePtr icon = pictures.take_kept_picture();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->w, 16) << "8 units at 2 pixels a unit";
    EXPECT_EQ(icon->h, 16);
    EXPECT_FALSE(pictures.take_kept_picture()) << "handed over once";
}

TEST_F(SheetLoadingTest, ADamagedOrTooSmallSheetIsNamedWhenItLoads) {
    {
        // Truncating the file leaves a few bytes that do not decode. load_first still succeeds
        // since it needs only the boot sheet; the failure surfaces in finish, and its text has to
        // hold the full path of the bad file.
        std::ofstream(file("rest.png", 1), std::ios::trunc) << "\x89PNG not really";
        SheetLoading pictures(sprites, dir.path(), 1);
        ASSERT_EQ(pictures.load_first(renderer), std::nullopt);
        pictures.stepping(1);
        const auto error = pictures.finish(renderer);
        ASSERT_TRUE(error);
        EXPECT_NE(error->find(file("rest.png", 1).string()), std::string::npos) << *error;
    }
    write_png("rest.png", 12, 8, 1, 0x80);  // the frame at 8..16 falls off its edge
    SheetLoading pictures(sprites, dir.path(), 1);
    ASSERT_EQ(pictures.load_first(renderer), std::nullopt);
    // check_rest needs no renderer and no stepping call before it, so it finds bad sheets that no
    // room has asked for yet. Here the file itself decodes, and it is the frame's right edge at 16
    // against a width of 12 that gives the error.
    const auto error = pictures.check_rest();  // a run that never left the boot room
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("\"rest\" has a frame outside its sheet"), std::string::npos) << *error;
}

// The demo ad service's pictures are on a sheet of their own, held only by runs that show them.
TEST_F(SheetLoadingTest, ASheetOnRequestLoadsOnlyWhenAskedFor) {
    auto table = SpriteTable::parse(R"({"pixels_per_unit": 1, "scales": [1, 2], "sheets": [
        {"file": "sprites/boot.png", "size": [8, 4], "opaque": true, "first": true},
        {"file": "sprites/rest.png", "size": [16, 8], "on_request": true}],
        "sprites": {"boot": {"sheet": "sprites/boot.png", "size": [8, 4], "frames": [[0, 0]]},
                    "ad": {"sheet": "sprites/rest.png", "size": [8, 8], "frames": [[8, 0]]}}})",
                                    "test");
    ASSERT_TRUE(table) << table.error();
    for (const bool asked : {false, true}) {
        // The last argument decides whether on_request sheets take part. When it is false, done()
        // still turns true, as a sheet nobody asked for is not counted as outstanding.
        SheetLoading pictures(*table, dir.path(), 1, asked);
        pictures.stepping(1);
        ASSERT_EQ(pictures.finish(renderer), std::nullopt);
        EXPECT_TRUE(pictures.done());
        EXPECT_EQ(pictures.sheets().texture_of(table->find("ad")) != nullptr, asked);
        EXPECT_EQ(pictures.sheets().texture_of(table->find("boot")), nullptr) << "boot room only";
    }
}

// The window grew past what its art was chosen for: the new art comes in behind
// the game, and the old stays in use until all of it is in.
TEST_F(SheetLoadingTest, ANewScaleLoadsBehindTheGameAndReplacesTheSheetsAtOnce) {
    SheetLoading pictures(sprites, dir.path(), 1);
    pictures.stepping(1);
    ASSERT_EQ(pictures.finish(renderer), std::nullopt);
    const auto width = [&] { return texture_width(pictures, "rest"); };
    pictures.rescale(1);
    EXPECT_FALSE(pictures.rescaling()) << "already at that scale";

    pictures.rescale(2);
    ASSERT_TRUE(pictures.rescaling());
    EXPECT_TRUE(pictures.done()) << "nothing the game waits for";
    // The page fetches what comes next before it is read.
    EXPECT_EQ(pictures.next_file().parent_path().filename(), "2x") << pictures.next_file();
    const std::size_t arrivals = pictures.arrivals();
    while (pictures.rescaling()) {
        ASSERT_EQ(pictures.poll(renderer), std::nullopt);
        // The poll just made may be the one that finishes the swap, so the old width of 16 is
        // checked only if the rescale is still running. poll can return with the work unfinished,
        // hence the delay between calls.
        if (pictures.rescaling()) {
            EXPECT_EQ(width(), 16) << "the old sheets until all the new ones are in";
            SDL_Delay(1);
        }
    }
    EXPECT_EQ(width(), 32);
    EXPECT_EQ(pictures.scale(), 2);
    EXPECT_EQ(pictures.sheets().pixels_per_unit(), 2);
    EXPECT_EQ(pictures.arrivals(), arrivals + 1);

    // Asking for the scale already in use cancels the pending one: the 2x textures were never let
    // go, so the width is 32 at once, with no poll.
    pictures.rescale(1);
    pictures.rescale(2);  // back before the smaller ones came in
    EXPECT_FALSE(pictures.rescaling());
    EXPECT_EQ(width(), 32);
}

// A window manager may resize the window while the first sheets still load.
TEST_F(SheetLoadingTest, ANewScaleAskedForWhileLoadingComesAfterTheFirstScaleIsIn) {
    SheetLoading pictures(sprites, dir.path(), 1);
    ASSERT_EQ(pictures.load_first(renderer), std::nullopt);
    pictures.start_behind();  // the first frame is on screen
    pictures.stepping(0, 1);
    pictures.rescale(2);
    while (pictures.rescaling()) {
        ASSERT_EQ(pictures.poll(renderer), std::nullopt);
        SDL_Delay(1);
    }
    EXPECT_TRUE(pictures.done());
    EXPECT_EQ(pictures.scale(), 2);
    EXPECT_EQ(texture_width(pictures, "boot"), 16);
    EXPECT_EQ(texture_width(pictures, "rest"), 32);
}

// Sheets by room: each room holds what it shows and what the room announced next will; once it
// is out of sight its own go; of a picture with a frame a day, only the frame drawn is held.
TEST_F(SheetLoadingTest, ARoomHoldsOnlyItsOwnSheetsAndTheComingRoomsLoadBehindTheCover) {
    for (const char* name : {"menu.png", "diner.png", "both.png", "day_a.png", "day_b.png"})
        write_png(name, 8, 4, 1, 0x80);
    auto table = SpriteTable::parse(R"({"pixels_per_unit": 1, "scales": [1, 2], "sheets": [
        {"file": "sprites/boot.png", "size": [8, 4], "opaque": true, "first": true, "rooms": [0]},
        {"file": "sprites/menu.png", "size": [8, 4], "rooms": [1]},
        {"file": "sprites/diner.png", "size": [8, 4], "rooms": [2]},
        {"file": "sprites/both.png", "size": [8, 4], "rooms": [1, 2]},
        {"file": "sprites/day_a.png", "size": [8, 4], "rooms": [2], "when_drawn": true},
        {"file": "sprites/day_b.png", "size": [8, 4], "rooms": [2], "when_drawn": true}],
        "sprites": {
          "boot": {"sheet": "sprites/boot.png", "size": [8, 4], "frames": [[0, 0]]},
          "menu": {"sheet": "sprites/menu.png", "size": [8, 4], "frames": [[0, 0]]},
          "diner": {"sheet": "sprites/diner.png", "size": [8, 4], "frames": [[0, 0]]},
          "both": {"sheet": "sprites/both.png", "size": [8, 4], "frames": [[0, 0]]},
          "day": {"sheet": "sprites/day_a.png", "size": [8, 4], "frames": [[0, 0], [0, 0]],
                  "frame_sheets": ["sprites/day_a.png", "sprites/day_b.png"]}}})",
                                    "rooms");
    ASSERT_TRUE(table) << table.error();
    SheetLoading pictures(*table, dir.path(), 1);
    const auto held = [&] {
        std::string names;
        for (const char* name : {"boot", "menu", "diner", "both"})
            if (pictures.sheets().texture_of(table->find(name))) names += std::string(name) + " ";
        for (const int frame : {0, 1})
            if (pictures.sheets().texture_of(table->find("day"), frame))
                names += "day" + std::to_string(frame) + " ";
        return names;
    };
    const auto draw = [&](int frame, bool room_starts) {
        DrawList list;
        list.sprite({table->find("day"), frame, 0, 0});
        return pictures.load_drawn(renderer, list.commands(), room_starts);
    };
    ASSERT_EQ(pictures.load_first(renderer), std::nullopt);
    EXPECT_EQ(held(), "boot ");
    pictures.stepping(0, 1);  // the boot screen announces the menu
    ASSERT_EQ(pictures.finish(renderer), std::nullopt);
    EXPECT_EQ(held(), "boot menu both ");
    pictures.stepping(1);
    EXPECT_EQ(held(), "menu both ");
    EXPECT_TRUE(pictures.ready_for(1));
    EXPECT_FALSE(pictures.ready_for(2));

    pictures.stepping(1, 2);  // the cover comes down
    ASSERT_EQ(pictures.finish(renderer), std::nullopt);
    EXPECT_EQ(held(), "menu diner both ") << "the menu still shows";
    pictures.stepping(1, 2, true);
    EXPECT_EQ(held(), "diner both ") << "out of sight";
    ASSERT_EQ(draw(0, false), std::nullopt);
    EXPECT_EQ(held(), "diner both ") << "what is drawn under the cover does not show";

    pictures.stepping(2);
    EXPECT_TRUE(pictures.ready_for(2)) << "a frame a day is not waited for";
    ASSERT_EQ(draw(1, true), std::nullopt);
    EXPECT_EQ(held(), "diner both day1 ");
    // The next day: the same room again, another frame.
    pictures.stepping(2, 2, true);
    EXPECT_EQ(held(), "diner both day1 ");
    pictures.stepping(2);
    ASSERT_EQ(draw(0, true), std::nullopt);
    EXPECT_EQ(held(), "diner both day0 ");
    ASSERT_EQ(draw(1, false), std::nullopt);
    EXPECT_EQ(held(), "diner both day0 day1 ") << "a frame drawn later loads too";
    // With the step above, as many steps as it may stay undrawn.
    for (std::int64_t i = 1; i < SheetLoading::kUndrawnSteps; ++i)
        ASSERT_EQ(draw(1, false), std::nullopt);
    EXPECT_EQ(held(), "diner both day0 day1 ") << "undrawn for a short while only";
    ASSERT_EQ(draw(1, false), std::nullopt);
    EXPECT_EQ(held(), "diner both day1 ") << "undrawn for longer: let go";
    ASSERT_EQ(draw(0, false), std::nullopt);
    EXPECT_EQ(held(), "diner both day0 day1 ") << "drawn again: back";
    pictures.stepping(2, 1, true);
    EXPECT_EQ(held(), "both ");
}

// A sheet the game waits for goes into its texture a band of rows at a time: the same pixels as
// the whole picture decoded at once, and a damaged file named.
TEST_F(SheetLoadingTest, ASheetLoadedWhileTheGameWaitsHasThePixelsOfTheFile) {
    const SurfacePtr file_pixels(
        SDL_CreateRGBSurfaceWithFormat(0, 16, 80, 32, SDL_PIXELFORMAT_ABGR8888));
    auto* p = static_cast<Uint32*>(file_pixels->pixels);
    for (int i = 0; i < 16 * 80; ++i)  // every byte different from its neighbours, rows past a band
        p[i] = SDL_MapRGBA(file_pixels->format, static_cast<Uint8>(i * 7), static_cast<Uint8>(i),
                           static_cast<Uint8>(i / 3), static_cast<Uint8>(255 - i % 200));
    ASSERT_EQ(IMG_SavePNG(file_pixels.get(), file("rest.png", 1).string().c_str()), 0);
    auto table = SpriteTable::parse(R"({"pixels_per_unit": 1, "scales": [1, 2], "sheets": [
        {"file": "sprites/rest.png", "size": [16, 80]}],
        "sprites": {"rest": {"sheet": "sprites/rest.png", "size": [16, 80], "frames": [[0, 0]]}}})",
                                    "bands");
    ASSERT_TRUE(table) << table.error();
    // Read back by copying the texture 1:1 over the whole target.
    const auto pixels_of = [&](SDL_Texture* texture) {
        std::vector<Uint32> out(16 * 80);
        // Blending is off so that the copy overwrites the target, alpha included; otherwise what
        // an earlier call left there would show through. The null rectangles stretch the texture
        // over the whole target, which is 1:1 only because that target is 16 by 80 too.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, out.data(), 16 * 4);
        return out;
    };
    // A texture works only with the renderer that made it, so both loaders and the read-back share
    // this one. The target is declared ahead of the loaders so that it is destroyed after them.
    test::SoftwareTarget big{16, 80};
    renderer = big.renderer();
    SheetLoading waited(*table, dir.path(), 1);
    ASSERT_EQ(waited.wait_for(renderer, 1), std::nullopt);
    SDL_Texture* banded = waited.sheets().texture_of(table->find("rest"));
    ASSERT_NE(banded, nullptr);
    SheetLoading behind(*table, dir.path(), 1);
    // The same file again by the other path: stepping and poll let it load in the background and
    // arrive whole, where wait_for above filled the texture in bands. Equal pixels show that no
    // band is shifted, missing or repeated.
    behind.stepping(1);
    while (!behind.done()) {
        ASSERT_EQ(behind.poll(renderer), std::nullopt);
        SDL_Delay(1);
    }
    SDL_Texture* whole = behind.sheets().texture_of(table->find("rest"));
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(pixels_of(banded), pixels_of(whole));

    // Binary mode keeps the line-ending bytes of the 8-byte PNG signature as written. The
    // signature is right and what follows is not, so the file gets past a check of its first bytes
    // and fails further in.
    std::ofstream(file("rest.png", 1), std::ios::binary | std::ios::trunc)
        << std::string("\x89PNG\r\n\x1a\n", 8) << "not really";
    SheetLoading damaged(*table, dir.path(), 1);
    const auto error = damaged.wait_for(renderer, 1);
    ASSERT_TRUE(error);
    EXPECT_NE(error->find(file("rest.png", 1).string()), std::string::npos) << *error;
}

TEST_F(SheetLoadingTest, AFrameThatShowsWhatTheWindowShowsIsNotPaintedAgain) {
    SheetLoading pictures(sprites, dir.path(), 1);
    ASSERT_EQ(pictures.finish(renderer), std::nullopt);
    SdlCanvas canvas(sprites, pictures.sheets());
    const SpriteDraw boot{sprites.find("boot"), 0, 4, 2};
    // Only "rest" moves with x; "boot" is drawn the same in each step, so a step with an equal x
    // gives the same draws as the one before.
    const auto step = [&](double x) {
        canvas.begin_step();
        canvas.sprite(boot);
        canvas.sprite({sprites.find("rest"), 0, x, 0});
    };
    step(1);
    EXPECT_TRUE(canvas.changed()) << "nothing painted yet";
    canvas.paint_window(renderer, 1);
    step(1);
    EXPECT_FALSE(canvas.changed());
    step(2);
    EXPECT_TRUE(canvas.changed()) << "a picture moved";
    canvas.paint_window(renderer, 1);
    // Step 2 matches what was painted, so changed() would be false here but for invalidate, which
    // forces a repaint though no picture differs.
    step(2);
    canvas.invalidate();  // the window was covered, resized or got new pictures
    EXPECT_TRUE(canvas.changed());
}

}  // namespace
}  // namespace quenbalo::sdl
