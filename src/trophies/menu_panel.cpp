#include "trophies/menu_panel.hpp"

#include <algorithm>
#include <cmath>

#include "platform/tween/easing.hpp"
#include "trophies/panel_layout.hpp"
#include "trophies/record_keeper.hpp"
#include "trophies/trophies.hpp"

namespace quenbalo::game {
namespace {
namespace L = panel_layout;
constexpr int kVeilSteps = 8;
constexpr int kDepth = -20000;  // over everything of the menu
}  // namespace

void MenuPanel::create() {
    set_sprite("velo_cartel");
    depth = kDepth;
    // Over the numbers the menu writes in its end-of-draw pass, too.
    drawn_on_top = true;
    x = 0;
    y = 0;
    // Every tap and the Back key are the panel's while it is up.
    world().push_capture(handle(), true);
}

// The scale of the picture and its parts: 0 to 1 with a spring over 30 steps, then 1, and back to
// 0 over 12 steps once closing. The spring overshoots, so values above 1 do occur.
double MenuPanel::pop() const {
    if (closing_)
        return tween::ease(tween::Curve::BackIn, std::min(closing_age_, kCloseSteps), 1, -1,
                           kCloseSteps);
    if (age_ >= kPopSteps) return 1;
    return tween::ease(tween::Curve::ElasticOut, age_, 0, 1, kPopSteps);
}

void MenuPanel::step() {
    if (closing_) {
        if (++closing_age_ >= kCloseSteps) {
            world().pop_capture(handle());
            world().destroy(handle());
        }
        return;
    }
    ++age_;
    if (world().back_pressed()) close();
}

void MenuPanel::close() {
    // Keeps a second request from playing the click again.
    if (closing_) return;
    closing_ = true;
    if (sound_on()) world().audio().play_extra("click");
}

void MenuPanel::tap(double px, double py) {
    if (closing_) return;
    const double s = std::max(pop(), 0.05);
    const double u = (px - L::kCentreX) / s + L::kWidth / 2;
    const double v = (py - L::kCentreY) / s + L::kHeight / 2;
    const bool on_cross = std::hypot(u - L::kCrossX, v - L::kCrossY) <= L::kCrossRadius;
    const bool outside = u < 0 || u > L::kWidth || v < 0 || v > L::kHeight;
    if (!on_cross && !outside && still() && take_tap(u, v)) return;
    if (on_cross || outside) close();
}

void MenuPanel::put(Canvas& canvas, std::string_view sprite, int frame, double u, double v) const {
    const SpriteId id = world().sprites().find(sprite);
    if (id == kNoSprite) return;
    const double s = pop();
    SpriteDraw d;
    d.sprite = id;
    d.frame = frame;
    d.x = L::kCentreX + (u - L::kWidth / 2) * s;
    d.y = L::kCentreY + (v - L::kHeight / 2) * s;
    d.xscale = s;
    d.yscale = s;
    canvas.sprite(d);
}

void MenuPanel::number(Canvas& canvas, std::string_view text, double u, double v,
                       bool centred) const {
    // Unlike put(), this ignores the pop scale, so a number drawn before still() is true would not
    // sit on its well.
    const SpriteFont& font = gs().fuente2;
    if (!font.valid()) return;
    const double left = centred ? u - font.width(text) / 2 : u;
    font.draw(canvas, L::kCentreX + left - L::kWidth / 2, L::kCentreY + v - L::kHeight / 2, text,
              kWhite, 1);
}

// Null when the world has no record keeper, so callers must check.
const RecordKeeper* MenuPanel::keeper() const {
    return dynamic_cast<const RecordKeeper*>(world().first(kPlayRecordKind));
}

void MenuPanel::draw(Canvas& canvas) {
    SpriteDraw veil;
    veil.sprite = sprite;
    // Opening, the veil is at half strength after 4 of its 8 steps; closing, after 6 of 12.
    veil.alpha = closing_ ? 1 - static_cast<double>(closing_age_) / kCloseSteps
                          : std::min(1.0, static_cast<double>(age_) / kVeilSteps);
    canvas.sprite(veil);
    if (pop() <= 0) return;
    // The panel's picture has its origin at its centre.
    const SpriteId id = world().sprites().find(picture_);
    if (id != kNoSprite) {
        SpriteDraw d;
        d.sprite = id;
        d.x = L::kCentreX;
        d.y = L::kCentreY;
        d.xscale = pop();
        d.yscale = pop();
        canvas.sprite(d);
    }
    draw_content(canvas);
}

void MenuPanel::dump_fields(nlohmann::json& out) const {
    out["age"] = age_;
    out["closing"] = closing_;
}

}  // namespace quenbalo::game
