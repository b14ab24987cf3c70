#include "day/floating_text.hpp"

#include <algorithm>
#include <cmath>

#include "shell/figure_colour.hpp"

namespace quenbalo::game {

std::string floating_text(int value) {
    std::string text = value > 0 ? "+" : "";
    return text.append(std::to_string(value));
}

void FloatingText::create() {
    vspeed = -1.5;
    alfa = 1;
    counter = 0;
    set_alarm(0, kLifeSteps);
}

void FloatingText::step() {
    ++counter;
    if (counter > kOpaqueSteps) alfa -= 0.1;
}

void FloatingText::alarm(int n) {
    if (n == 0) world().destroy(handle());
}

// Texts rising from the same spot (quick wrong serves, taps in a row) would write
// over each other: each is lifted above the earlier ones it would cover.
double FloatingText::lift() const {
    constexpr double kNearX = 48, kNearY = 22, kLine = 24;
    int under = 0;
    for (const char* kind : {"puntos_subiendo", "puntos_subiendo2"})
        for (const Entity* other : world().all(kind))
            if (other->id() < id() && std::abs(other->x - x) < kNearX &&
                std::abs(other->y - y) < kNearY)
                ++under;
    return under * kLine;
}

namespace {
// Beyond the rules a penalty sits on a dark plate, so it reads on the pale sky as
// well as on the tables: the number font's halo reaches this far past its ink, and
// its pen point is this far above the digits' middle.
constexpr double kHalo = 12, kPenAbove = 2.5, kPlateHalfHeight = 16, kPlateAlpha = 1;
constexpr Colour kPlateColour = 0x2e1d2b;  // the outline's plum, 0xBBGGRR
// Beyond the rules a purchase's figure stops under the phone's title band
// instead of rising over its words.
constexpr double kUnderPhoneTitle = 58;

void penalty_plate(Canvas& canvas, const SpriteTable& sprites, double left, double right,
                   double middle, double alpha) {
    const double r = kPlateHalfHeight;
    canvas.disc(left + r, middle, r, kPlateColour, alpha);
    canvas.disc(right - r, middle, r, kPlateColour, alpha);
    SpriteDraw band;
    band.sprite = sprites.find("overlay_dim");  // a square of the outline's colour
    if (band.sprite == kNoSprite || right - left <= 2 * r) return;
    band.x = left + r;
    band.y = middle - r;
    band.xscale = (right - left - 2 * r) / 16;
    band.yscale = 2 * r / 16;
    band.alpha = alpha;
    canvas.sprite(band);
}
}  // namespace

void FloatingText::draw_end(Canvas& canvas) {
    if (!canvas.shows()) return;  // finding its place among the others is the costly part
    const SpriteFont& font = gs().fuente2;
    const std::string text = floating_text(ppp);
    double top = y - lift();
    if (world().extras() && world().exists("cartel_comprar")) top = std::max(top, kUnderPhoneTitle);
    const double alpha = std::max(0.0, alfa);
    if (ppp < 0 && world().extras()) {
        const double width = font.width(text);
        penalty_plate(canvas, world().sprites(), x + kHalo - 10, x + width - kHalo + 10,
                      top + kPenAbove, alpha * kPlateAlpha);
    }
    font.draw(canvas, x, top, text, figure_colour(world(), ppp), alpha);
}

void FloatingText::dump_fields(nlohmann::json& out) const {
    out["ppp"] = ppp;
    out["alfa"] = alfa;
    out["counter"] = counter;
}

}  // namespace quenbalo::game
