#pragma once

#include <array>

#include "customers/customers.hpp"
#include "platform/random.hpp"
#include "shell/game_state.hpp"
#include "shell/menu_table.hpp"

namespace quenbalo::game {

using MenuArray = std::array<int, kMenuItems>;

// desordenar_pedido0 .. 4: for i from n - 1 down to 2, swap a[i] with a[floor(i * u)].
// Never with itself, and positions 0 and 1 are never the i of a step: the resulting
// bias (the first three are never exactly items 0, 1, 2) is what the orders rely on.
void desordenar_pedido(MenuArray& a, int n, Random& random);

// Rewrites the seat's 13 menu entries and its three codes for a fresh order.
// Returns the menu array so seat 4 can log it.
const MenuArray& build_order(GameState& gs, int seat, Random& random);

// The match rule: the tray holds the order's items, whatever the slot order
// (the product of their prime codes agrees).
bool tray_matches(const GameState& gs, int seat);

// 1 when one of the seat's codes is the drink's.
int order_has_drink(const GameState& gs, int seat);

// Entries 0 to 2 and the three codes back to "no order".
void erase_order(GameState& gs, int seat);

}  // namespace quenbalo::game
