#include "menu/day_selector.hpp"

#include <string>

#include "shell/goals.hpp"

namespace quenbalo::game {

void DaySelector::create() {
    set_sprite("cambiar_dia_desde_menu");
}

void DaySelector::tap(double, double) {
    GameState& g = gs();
    g.nivel += 1;
    if (g.nivel > kDays) g.nivel = 1;
    g.lgoal = g.goal_of(g.nivel);
}

void DaySelector::draw_end(Canvas& canvas) {
    const GameState& g = gs();
    if (!g.fuente2.valid()) return;
    g.fuente2.draw(canvas, x + kTextDx, y + kTextDy, std::to_string(g.nivel), kWhite, 1);
}

}  // namespace quenbalo::game
