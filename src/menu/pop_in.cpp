/*
 * Looks up each piece's delay by its kind and uses it for both the spring and the coin, so the two
 * coincide; a kind not in the table starts without delay.
 */
#include "menu/pop_in.hpp"

namespace quenbalo::game {

int PopIn::delay() const {
    for (const PopInDelay& d : kPopInDelays)
        if (d.kind == kind()) return d.steps;
    return 0;
}

void PopIn::create() {
    xscale = 0;
    yscale = 0;
    tween_scale(0, 1, kSpringSteps, tween::Curve::ElasticOut, delay());
    set_alarm(0, delay());
}

void PopIn::alarm(int n) {
    if (n == 0) play("cling_money");
}

void request_menu_click(World& world) {
    if (Entity* play = world.first("btn_play")) play->set_alarm(2, 1);
}

}  // namespace quenbalo::game
