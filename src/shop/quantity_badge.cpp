/*
 * Gives a badge its sprite and a depth above the panel's parts.
 */
#include "shop/quantity_badge.hpp"

#include "shop/restock_table.hpp"

namespace quenbalo::game {

void QuantityBadge::create() {
    set_sprite(kQuantityBadge);
    depth = kBadgeDepth;
}

}  // namespace quenbalo::game
