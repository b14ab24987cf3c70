#pragma once

#include <string_view>

#include "platform/canvas.hpp"
#include "platform/colour.hpp"
#include "platform/sprite_table.hpp"

namespace quenbalo {

// A font built from a strip of glyph images: frame i is character first + i.
// Proportional: each glyph advances by the width of its drawn part plus the
// separation, which may be negative so that glyph boxes overlap.
class SpriteFont {
  public:
    SpriteFont() = default;
    SpriteFont(const SpriteTable& sprites, SpriteId strip, int first, double separation)
        : sprites_(&sprites), strip_(strip), first_(first), separation_(separation) {}

    bool valid() const { return sprites_ != nullptr && strip_ != kNoSprite; }
    SpriteId strip() const { return strip_; }
    double width(std::string_view text) const;
    // Left-aligned, top edge at y.
    void draw(Canvas& canvas, double x, double y, std::string_view text, Colour colour,
              double alpha) const;

  private:
    // Glyph frame of a character, or -1 when the strip lacks it.
    int frame_of(char c) const;
    std::pair<double, double> extent(int frame) const;
    // Walks the glyphs left to right, handing each frame and where its frame's left edge
    // lands relative to the text's start; returns the text's width.
    template <class Visit>
    double lay_out(std::string_view text, Visit visit) const;

    const SpriteTable* sprites_ = nullptr;  // not owned
    SpriteId strip_ = kNoSprite;
    int first_ = 32;
    double separation_ = 0;
};

}  // namespace quenbalo
