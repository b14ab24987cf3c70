#pragma once

#include "platform/kind_registry.hpp"

namespace quenbalo::game {

// The main menu, the sound cues and the pause screen.
void register_menu_kinds(KindRegistry& kinds);

}  // namespace quenbalo::game
