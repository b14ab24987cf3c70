#include "day/floating_text.hpp"

#include <algorithm>

namespace quenbalo::game {

std::string floating_text(int value) {
    return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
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

void FloatingText::draw_end(Canvas& canvas) {
    gs().fuente2.draw(canvas, x, y, floating_text(ppp), kWhite, std::max(0.0, alfa));
}

void FloatingText::dump_fields(nlohmann::json& out) const {
    out["ppp"] = ppp;
    out["alfa"] = alfa;
    out["counter"] = counter;
}

}  // namespace quenbalo::game
