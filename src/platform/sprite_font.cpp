/*
 * Measures and draws text with the same walk over its glyphs, lay_out: width gives it a visitor
 * that does nothing, draw one that puts a sprite on the canvas. The two therefore agree on where
 * text ends.
 */
#include "platform/sprite_font.hpp"

namespace quenbalo {

int SpriteFont::frame_of(char c) const {
    if (!valid()) return -1;
    // Unsigned, so that bytes above 127 do not turn negative. With first_ at 32, 'A' (65) is frame
    // 33.
    const int frame = static_cast<unsigned char>(c) - first_;
    return frame >= 0 && frame < sprites_->at(strip_).frame_count() ? frame : -1;
}

// A frame without a glyph entry counts as drawn across its full width. Expects a frame that
// frame_of accepted.
std::pair<double, double> SpriteFont::extent(int frame) const {
    const SpriteInfo& info = sprites_->at(strip_);
    if (frame < static_cast<int>(info.glyphs.size()))
        return info.glyphs[static_cast<std::size_t>(frame)];
    return {0.0, info.width};
}

// Separation goes between glyphs only, and characters the strip lacks take no room at all. With
// drawn parts [2, 8] and [1, 5] and separation 1, the frames land at -2 and 6, and the width is 6
// + 1 + 4 = 11. An invalid font has no frames, so its width is 0.
template <class Visit>
double SpriteFont::lay_out(std::string_view text, Visit visit) const {
    double pen = 0;
    bool first = true;
    for (const char c : text) {
        const int frame = frame_of(c);
        if (frame < 0) continue;
        const auto [left, right] = extent(frame);
        if (!first) pen += separation_;
        first = false;
        visit(frame, pen - left);
        pen += right - left;
    }
    return pen;
}

double SpriteFont::width(std::string_view text) const {
    return lay_out(text, [](int, double) {});
}

void SpriteFont::draw(Canvas& canvas, double x, double y, std::string_view text, Colour colour,
                      double alpha) const {
    if (!valid() || !canvas.shows()) return;
    // The strip's origin is the pen point of every glyph, as for any other picture: a font can
    // reach above the point it is written at.
    lay_out(text, [&](int frame, double frame_left) {
        SpriteDraw d;
        d.sprite = strip_;
        d.frame = frame;
        d.x = x + frame_left;
        d.y = y;
        d.alpha = alpha;
        d.blend = colour;
        canvas.sprite(d);
    });
}

}  // namespace quenbalo
