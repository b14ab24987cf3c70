#pragma once

#include <memory>

#include "platform/kind_registry.hpp"
#include "platform/services.hpp"
#include "replay/replay_run.hpp"

namespace quenbalo::game {

// Every entity kind of the game, by name.
void register_kinds(KindRegistry& kinds);
// A fresh GameState for a run.
std::unique_ptr<StateRecord> make_state();

// The two together, as a replayed day takes them.
inline replay::ReplayRun::Game whole_game() {
    return {register_kinds, make_state};
}

}  // namespace quenbalo::game
