#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/sdl/sprite_placement.hpp"

namespace quenbalo::sdl {
namespace {

// A 40 x 20 unit frame whose origin is off centre, so that every mistake in
// mirroring or turning moves something.
SpriteInfo frame_info() {
    SpriteInfo info;
    info.name = "probe";
    info.width = 40;
    info.height = 20;
    info.origin_x = 10;
    info.origin_y = 15;
    // These corners are in sheet pixels, while the size and origin above are in units. At 2 pixels
    // a unit a frame is 80 pixels wide, hence the steps of 80.
    info.frames = {{0, 0}, {80, 0}, {160, 0}};
    return info;
}

struct Spot {
    double x, y;
};

// The same frame with only part of it on the sheet, a part the origin lies outside of.
SpriteInfo cut_info() {
    SpriteInfo info = frame_info();
    info.cuts.assign(3, FrameCut{12, 2, 20, 10});
    return info;
}

// Where SDL_RenderCopyExF puts frame point (u, v) of the frame's cut: the cut
// fills the target (flipped inside it), then turns clockwise about target + centre.
Spot as_sdl_draws(const SpritePlacement& p, const SpriteInfo& info, double u, double v) {
    const bool fh = (p.flip & SDL_FLIP_HORIZONTAL) != 0, fv = (p.flip & SDL_FLIP_VERTICAL) != 0;
    const FrameCut cut = info.cut_of(0);
    const double cu = (u - cut.x) / cut.width, cv = (v - cut.y) / cut.height;
    const double px = p.target.x + (fh ? 1 - cu : cu) * p.target.w;
    const double py = p.target.y + (fv ? 1 - cv : cv) * p.target.h;
    const double cx = p.target.x + p.centre.x, cy = p.target.y + p.centre.y;
    const double a = p.angle * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    return {cx + (px - cx) * c - (py - cy) * s, cy + (px - cx) * s + (py - cy) * c};
}

// Where the entity model puts it: scaled about the origin, turned
// counterclockwise on a screen whose y grows downward, origin on (x, y).
Spot as_the_game_means(const SpriteDraw& d, const SpriteInfo& info, double u, double v) {
    const double dx = (u - info.origin_x) * d.xscale, dy = (v - info.origin_y) * d.yscale;
    const double a = d.angle * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    // The sine terms have the opposite signs to those in as_sdl_draws: at 90 degrees a point one
    // unit right of the origin lands one unit above it.
    return {d.x + dx * c + dy * s, d.y - dx * s + dy * c};
}

TEST(SpritePlacementTest, EveryCornerLandsWhereScaleMirrorAndAngleSay) {
    struct Case {
        double xscale, yscale, angle;
    };
    const Case cases[] = {{1, 1, 0},    {-1, 1, 0},      {1, -1, 0},
                          {-1, -1, 0},  {2, 0.5, 30},    {-1.5, 1, 90},
                          {-1, -1, 45}, {0.5, -2, -120}, {1, 1, 360 + 10}};
    for (const Case& c : cases)
        for (const SpriteInfo& info : {frame_info(), cut_info()}) {
            const FrameCut cut = info.cut_of(0);
            SpriteDraw d;
            d.sprite = 0;
            d.x = 300;
            d.y = 200;
            d.xscale = c.xscale;
            d.yscale = c.yscale;
            d.angle = c.angle;
            const auto p = place_sprite(info, 2, d);
            ASSERT_TRUE(p);
            const double l = cut.x, t = cut.y, r = cut.x + cut.width, b = cut.y + cut.height;
            for (const auto& [u, v] : {std::pair{l, t}, {r, t}, {l, b}, {r, b}, {10.0, 15.0}}) {
                const Spot got = as_sdl_draws(*p, info, u, v);
                const Spot want = as_the_game_means(d, info, u, v);
                EXPECT_NEAR(got.x, want.x, 1e-3) << c.xscale << " " << c.yscale << " " << c.angle;
                EXPECT_NEAR(got.y, want.y, 1e-3) << c.xscale << " " << c.yscale << " " << c.angle;
            }
        }
}

TEST(SpritePlacementTest, SourceIsTheFrameInSheetPixelsAndWraps) {
    const SpriteInfo info = frame_info();
    SpriteDraw d;
    d.sprite = 0;
    for (const auto& [frame, x] : {std::pair{1, 80}, {5, 160}, {-1, 160}, {3, 0}}) {
        d.frame = frame;
        const auto p = place_sprite(info, 2, d);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->source.x, x) << frame;
        EXPECT_EQ(p->source.y, 0);
        EXPECT_EQ(p->source.w, 80);
        EXPECT_EQ(p->source.h, 40);
    }
    const auto cut = place_sprite(cut_info(), 2, d);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->source.w, 40) << "the cut alone, at 2 pixels a unit";
    EXPECT_EQ(cut->source.h, 20);
}

TEST(SpritePlacementTest, ColourIsBlueGreenRedAndAlphaIsClamped) {
    // Red is in the lowest byte, so 0x336699 has red 0x99 and blue 0x33. Alpha 0.5 * 255 = 127.5
    // rounds up to 128.
    const SDL_Color c = tint_of(0x336699, 0.5);
    EXPECT_EQ(c.r, 0x99);
    EXPECT_EQ(c.g, 0x66);
    EXPECT_EQ(c.b, 0x33);
    EXPECT_EQ(c.a, 128);
    EXPECT_EQ(tint_of(kWhite, 2).a, 255);
    EXPECT_EQ(tint_of(kWhite, -1).a, 0);
}

TEST(SpritePlacementTest, NothingForAFrameThatWouldNotShow) {
    const SpriteInfo info = frame_info();
    SpriteDraw d;
    d.sprite = 0;
    // Each copy differs from a drawable command in one field, so each reason for drawing nothing
    // is tested by itself. For the faint one, 0.001 * 255 is about 0.26, which rounds to 0.
    SpriteDraw flat_x = d, flat_y = d, clear = d, faint = d;
    flat_x.xscale = 0;
    flat_y.yscale = 0;
    clear.alpha = 0;
    faint.alpha = 0.001;  // rounds to nothing
    for (const SpriteDraw& none : {flat_x, flat_y, clear, faint})
        EXPECT_FALSE(place_sprite(info, 2, none));
    SpriteInfo empty = info;
    // With no frames there is nothing to wrap the frame number into.
    empty.frames.clear();
    EXPECT_FALSE(place_sprite(empty, 2, d));
}

}  // namespace
}  // namespace quenbalo::sdl
