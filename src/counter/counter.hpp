#pragma once

#include "platform/kind_registry.hpp"
#include "platform/world.hpp"

namespace quenbalo::game {

// The counter's kinds: the waitress, her tray, the stations, the drink machine and the bin.
void register_counter_kinds(KindRegistry& kinds);

// The counter as other folders may read it: the drink machine and its pick-up.

// A drink is waiting at the pick-up; `pickup` is the world's number for its kind,
// for a caller that asks every step.
bool drink_waiting(const World& world);
bool drink_waiting(const World& world, KindId pickup);
// The machine is brewing, or sent for and brewing once she would be there.
bool drink_brewing(const World& world);
// How far the drink being brewed has come, in the machine's ticks (0: none brewing).
int brew_ticks(const World& world);
// The same two for a caller that asks every step, `machine` the world's number
// for the machine's kind.
KindId drink_machine_kind(const World& world);
bool drink_brewing(const World& world, KindId machine);
int brew_ticks(const World& world, KindId machine);

}  // namespace quenbalo::game
