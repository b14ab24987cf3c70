#include "shell/subsystems.hpp"

namespace quenbalo::game {

void register_day_kinds(KindRegistry& /*kinds*/) {}

}  // namespace quenbalo::game
