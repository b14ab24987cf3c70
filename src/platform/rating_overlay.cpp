/*
 * Shows a modal panel over a dimmed room and closes it on a button tap or Back. Showing raises the
 * up_ flag, which drawing and both input handlers test first, and their return value tells the
 * caller whether the input was used.
 */
#include "platform/rating_overlay.hpp"

namespace quenbalo {
namespace {
constexpr double kDim = 0.55;
bool inside(const Box& b, double x, double y) {
    return x >= b.left && x < b.right && y >= b.top && y < b.bottom;
}
}  // namespace

RatingOverlay::RatingOverlay(const SpriteTable& sprites, Open open)
    : panel_(sprites.find("rating_overlay")),
      dim_(sprites.find("overlay_dim")),
      open_(std::move(open)) {}

// The picture carries the game's own words for the prompt.
void RatingOverlay::show(const std::string&, const std::string&, const std::string&,
                         const std::string& url) {
    // shown_ is not reset on closing, so later requests do nothing.
    if (shown_) return;
    shown_ = true;
    up_ = true;
    url_ = url;
}

void RatingOverlay::draw(Canvas& canvas) const {
    if (!up_) return;
    SpriteDraw dim;
    dim.sprite = dim_;
    dim.alpha = kDim;
    // The 16-unit square over the whole room, its soft edges past the room's.
    dim.x = dim.y = -8;
    dim.xscale = (854.0 + 16) / 16;
    dim.yscale = (480.0 + 16) / 16;
    canvas.sprite(dim);
    SpriteDraw panel;
    panel.sprite = panel_;
    panel.x = 427;
    panel.y = 240;
    canvas.sprite(panel);
}

bool RatingOverlay::take_tap(double x, double y) {
    if (!up_) return false;
    if (inside(kAccept, x, y)) {
        // Lowered before the callback runs, so code called from it finds the prompt closed.
        up_ = false;
        if (open_ && !url_.empty()) open_(url_);
    } else if (inside(kDecline, x, y)) {
        up_ = false;
    }
    // Taps outside both buttons are used up too, so they do not reach what lies beneath.
    return true;
}

bool RatingOverlay::take_back() {
    if (!up_) return false;
    up_ = false;
    return true;
}

}  // namespace quenbalo
