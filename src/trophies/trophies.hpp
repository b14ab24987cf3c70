#pragma once

#include "platform/kind_registry.hpp"
#include "shell/extra_kinds.hpp"

namespace quenbalo::game {

// The record of play, the trophies and the menu's two panels, under the names
// shell/extra_kinds.hpp gives them.
void register_trophy_kinds(KindRegistry& kinds);

}  // namespace quenbalo::game
