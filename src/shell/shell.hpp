#pragma once

#include "platform/kind_registry.hpp"

namespace quenbalo::game {

// The shell's own kinds: start-up, the Back key, the screen covers and the plain
// pictures.
void register_shell_kinds(KindRegistry& kinds);

}  // namespace quenbalo::game
