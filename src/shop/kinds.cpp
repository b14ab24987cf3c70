#include "shell/subsystems.hpp"

namespace quenbalo::game {

void register_shop_kinds(KindRegistry& /*kinds*/) {}

}  // namespace quenbalo::game
