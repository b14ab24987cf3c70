#include "shell/subsystems.hpp"

namespace quenbalo::game {

void register_ads_kinds(KindRegistry& /*kinds*/) {}

}  // namespace quenbalo::game
