#include "shell/subsystems.hpp"

namespace quenbalo::game {

void register_menu_kinds(KindRegistry& /*kinds*/) {}

}  // namespace quenbalo::game
