#pragma once

#include "platform/kind_registry.hpp"
#include "platform/world.hpp"
#include "shell/game_state.hpp"
#include "shell/items.hpp"

namespace quenbalo::game {

// The seats' kinds: customers, their orders, patience bars and money.
void register_customer_kinds(KindRegistry& kinds);

// The customers as other folders may read them.

// What the seat's order still lacks beyond the tray as it stands (see lack_of).
OrderLack order_lack(const GameState& gs, int seat);

// Steps until the seat's customer gets up (-1: nobody, or her order is not up
// yet): her patience, or the short wait after a serve.
int patience_left(const World& world, int seat);

}  // namespace quenbalo::game
