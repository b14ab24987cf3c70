/*
 * Recomputes the score less the pending cost at each draw, so nothing has to tell the label about
 * a purchase. With 20 points and 30 pending it shows -10.
 */
#include "shop/remaining_points_label.hpp"

#include <string>

#include "shell/figure_colour.hpp"
#include "shop/restock_table.hpp"

namespace quenbalo::game {

void RemainingPointsLabel::create() {
    set_sprite(kRemainingLabel);
    depth = kPanelPartDepth;
}

void RemainingPointsLabel::draw_end(Canvas& canvas) {
    const GameState& s = gs();
    const int left = s.score - s.importe_comprado;
    s.fuente2.draw(canvas, x, y, std::to_string(left), figure_colour(world(), left), 1);
}

}  // namespace quenbalo::game
