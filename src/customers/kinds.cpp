#include "shell/subsystems.hpp"

namespace quenbalo::game {

void register_customer_kinds(KindRegistry& /*kinds*/) {}

}  // namespace quenbalo::game
