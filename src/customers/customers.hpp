#pragma once

#include <array>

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

// The seat's customer shows an order that nobody has served yet.
bool order_waiting(const World& world, int seat);
// The note a served customer left lies on the seat's table, to be collected.
bool money_waiting(const World& world, int seat);

// Steps until the seat's customer gets up (-1: nobody, or her order is not up
// yet): her patience, or the short wait after a serve.
int patience_left(const World& world, int seat);
// The same for the customer kind of a seat, as customer_kinds numbers them: for
// the few who ask every step.
int patience_left(const World& world, KindId customer);
// Each seat's customer kind as this world numbers it.
std::array<KindId, kTables> customer_kinds(const World& world);

}  // namespace quenbalo::game
