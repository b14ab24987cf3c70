#include "day/floating_text.hpp"

#include <algorithm>
#include <cmath>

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

void FloatingText::draw_end(Canvas& canvas) {
    if (!canvas.shows()) return;  // finding its place among the others is the costly part
    gs().fuente2.draw(canvas, x, y - lift(), floating_text(ppp), kWhite, std::max(0.0, alfa));
}

void FloatingText::dump_fields(nlohmann::json& out) const {
    out["ppp"] = ppp;
    out["alfa"] = alfa;
    out["counter"] = counter;
}

}  // namespace quenbalo::game
