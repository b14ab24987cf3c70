#include "shell/subsystems.hpp"

namespace quenbalo::game {

void register_counter_kinds(KindRegistry& /*kinds*/) {}

}  // namespace quenbalo::game
