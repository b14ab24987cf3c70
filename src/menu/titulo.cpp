/*
 * Pops the title in through PopIn, which keeps alarm 0 for the coin, and from alarm 1 on runs
 * breath_ every step.
 */
#include "menu/titulo.hpp"

namespace quenbalo::game {

void Titulo::create() {
    set_sprite("titulo");
    PopIn::create();
    set_alarm(1, kBreathFrom);
}

void Titulo::alarm(int n) {
    if (n == 1) empezar_ = true;
    PopIn::alarm(n);
}

void Titulo::step() {
    if (empezar_) breath_.step(*this, kRamp);
}

void Titulo::dump_fields(nlohmann::json& out) const {
    breath_.dump(out);
    out["empezar"] = empezar_;
}

}  // namespace quenbalo::game
