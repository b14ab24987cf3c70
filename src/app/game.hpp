#pragma once

#include <memory>

#include "platform/kind_registry.hpp"
#include "platform/services.hpp"

namespace quenbalo::game {

// Every entity kind of the game, by name.
void register_kinds(KindRegistry& kinds);
// Names to the store every key the game keeps, whichever features run: a full
// save file never makes room with one of them.
void own_save_keys(SaveStore& store);
// A fresh GameState for a run.
std::unique_ptr<StateRecord> make_state();

}  // namespace quenbalo::game
