#include "shop/remaining_points_label.hpp"

#include <string>

#include "shop/restock_table.hpp"

namespace quenbalo::game {

void RemainingPointsLabel::create() {
    set_sprite(kRemainingLabel);
    depth = kPanelPartDepth;
}

void RemainingPointsLabel::draw_end(Canvas& canvas) {
    const GameState& s = gs();
    s.fuente2.draw(canvas, x, y, std::to_string(s.score - s.importe_comprado), kWhite, 1);
}

}  // namespace quenbalo::game
