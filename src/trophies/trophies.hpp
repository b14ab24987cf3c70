#pragma once

#include "platform/kind_registry.hpp"
#include "platform/save_store.hpp"
#include "shell/extra_kinds.hpp"

namespace quenbalo::game {

// The record of play, the trophies and the menu's two panels, under the names
// shell/extra_kinds.hpp gives them.
void register_trophy_kinds(KindRegistry& kinds);
// Tells the save store which [extra] keys the record of play keeps, with the
// features beyond the rules on or off: none of them is ever dropped for room.
void own_record_keys(SaveStore& store);

}  // namespace quenbalo::game
