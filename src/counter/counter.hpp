#pragma once

#include "platform/kind_registry.hpp"
#include "platform/world.hpp"

namespace quenbalo::game {

// The counter's kinds: the waitress, her tray, the stations, the drink machine and the bin.
void register_counter_kinds(KindRegistry& kinds);

// The counter as other folders may read it: the drink machine and its pick-up.

// A drink is waiting at the pick-up.
bool drink_waiting(const World& world);
// The machine is brewing, or sent for and brewing once she would be there.
bool drink_brewing(const World& world);
// How far the drink being brewed has come, in the machine's ticks (0: none brewing).
int brew_ticks(const World& world);

}  // namespace quenbalo::game
