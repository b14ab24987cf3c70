#include <gtest/gtest.h>

#include "platform/sprite_font.hpp"

namespace quenbalo::test {
namespace {

struct Drawn {
    int frame;
    double x, y, alpha;
    Colour blend;
};
struct GlyphCanvas final : Canvas {
    std::vector<Drawn> drawn;
    void sprite(const SpriteDraw& d) override {
        drawn.push_back({d.frame, d.x, d.y, d.alpha, d.blend});
    }
    void ring(double, double, double, double, Colour, double) override {}
    void disc(double, double, double, Colour, double) override {}
};

// A strip from ' ' to '9': glyph frames 60 wide whose drawn part leaves 5 free on each side,
// digits narrower ('1') and wider ('0') than the rest.
SpriteTable font_sheet() {
    SpriteInfo strip;
    strip.name = "fuente2";
    strip.width = 60;
    strip.height = 40;
    strip.origin_x = 3;
    strip.origin_y = 4;
    for (int c = 32; c <= 57; ++c) {
        strip.frames.emplace_back((c - 32) * 120, 0);
        const double width = c == '1' ? 20 : c == '0' ? 44 : 40;
        // The pair holds the left and right edges of the drawn part within the 60-wide frame: 5 to
        // 25 for '1', 5 to 49 for '0'.
        strip.glyphs.emplace_back(5, 5 + width);
    }
    SpriteTable t;
    t.add(strip);
    return t;
}

TEST(SpriteFontTest, ProportionalGlyphsWithNegativeSeparation) {
    const SpriteTable sheet = font_sheet();
    const SpriteFont font(sheet, sheet.find("fuente2"), 32, -25);
    EXPECT_DOUBLE_EQ(font.width("1"), 20);
    // Separation goes between glyphs and not after the last one: 20 - 25 + 44 = 39.
    EXPECT_DOUBLE_EQ(font.width("10"), 20 - 25 + 44);
    EXPECT_DOUBLE_EQ(font.width("+150"), 40 - 25 + 20 - 25 + 40 - 25 + 44);

    GlyphCanvas canvas;
    font.draw(canvas, 100, 200, "-10", 0xFFFFFF, 0.5);
    ASSERT_EQ(canvas.drawn.size(), 3u);
    EXPECT_EQ(canvas.drawn[0].frame, '-' - 32);
    EXPECT_EQ(canvas.drawn[1].frame, '1' - 32);
    EXPECT_EQ(canvas.drawn[2].frame, '0' - 32);
    // Each glyph's drawn part starts where the last one ended, less 25; the strip's origin
    // (3, 4) sits on the pen, so the frames' top-left corners land at (... - 3, 196).
    EXPECT_DOUBLE_EQ(canvas.drawn[0].x, 100 - 5);
    EXPECT_DOUBLE_EQ(canvas.drawn[1].x, 100 + 40 - 25 - 5);
    // The separation outweighs the 20-wide '1', so the pen moves back by 5 and the '0' lands at
    // 105, left of the '1' at 110.
    EXPECT_DOUBLE_EQ(canvas.drawn[2].x, 100 + 40 - 25 + 20 - 25 - 5);
    EXPECT_DOUBLE_EQ(canvas.drawn[0].y, 200);
    EXPECT_DOUBLE_EQ(canvas.drawn[0].alpha, 0.5);
    EXPECT_EQ(canvas.drawn[0].blend, 0xFFFFFFu);
}

TEST(SpriteFontTest, CharactersOutsideTheStripAreSkipped) {
    const SpriteTable sheet = font_sheet();
    const SpriteFont font(sheet, sheet.find("fuente2"), 32, -25);
    GlyphCanvas canvas;
    font.draw(canvas, 0, 0, "A1\n", kWhite, 1);
    ASSERT_EQ(canvas.drawn.size(), 1u);
    // A skipped character adds neither width nor separation, so the result equals that of "1"
    // alone.
    EXPECT_DOUBLE_EQ(font.width("A1"), 20);
    EXPECT_FALSE(SpriteFont().valid());
}

TEST(SpriteTableTest, ParsesSpritesAndRejectsBrokenEntriesByName) {
    const auto good = SpriteTable::parse(R"({"pixels_per_unit": 2, "sprites": {
        "btn": {"sheet": "s.png", "size": [40, 20], "origin": [20, 10], "frames": [[0,0],[80,0]],
                "shape": {"type": "ellipse", "box": [0, 0, 40, 20]},
                "cuts": [[0, 0, 40, 20], [3, 4, 30, 10]]}}})",
                                         "sprites.json");
    ASSERT_TRUE(good) << good.error();
    const SpriteInfo& btn = good->at(good->find("btn"));
    EXPECT_EQ(btn.frame_count(), 2);
    EXPECT_EQ(btn.shape, ShapeType::Ellipse);
    EXPECT_DOUBLE_EQ(btn.cut_of(1).x, 3);
    EXPECT_DOUBLE_EQ(btn.cut_of(1).height, 10);
    EXPECT_EQ(good->find("nothing"), kNoSprite);

    const char* broken[] = {
        R"({"sprites": {"a": {"size": [1, 1], "frames": [[0, 0]]}}})",
        R"({"sprites": {"a": {"sheet": "s.png", "size": [0, 1], "frames": [[0, 0]]}}})",
        R"({"sprites": {"a": {"sheet": "s.png", "size": [1, 1], "frames": []}}})",
        R"({"sprites": {"a": {"sheet": "s.png", "size": [1, 1], "frames": [[0, 0]],
            "shape": {"type": "star", "box": [0, 0, 1, 1]}}}})",
        R"({"sprites": {"a": {"sheet": "s.png", "size": [4, 4], "frames": [[0, 0]],
            "cuts": [[0, 0, 4, 4], [0, 0, 4, 4]]}}})",
        R"({"sprites": {"a": {"sheet": "s.png", "size": [4, 4], "frames": [[0, 0]],
            "cuts": [[1, 0, 4, 4]]}}})",
        R"({"sprites": {"a": {"sheet": "s.png", "size": [4, 4], "frames": [[0, 0]],
            "cuts": [[0, 0, 0, 4]]}}})",
        R"({"sprites": [)",
    };
    for (const char* text : broken) {
        const auto r = SpriteTable::parse(text, "sprites.json");
        ASSERT_FALSE(r) << text;
        EXPECT_EQ(r.error().rfind("sprites.json", 0), 0u) << r.error();
    }
}

}  // namespace
}  // namespace quenbalo::test
