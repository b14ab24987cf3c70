#pragma once

#include "platform/kind_registry.hpp"

namespace quenbalo::game {

// The restock panel the phone opens.
void register_shop_kinds(KindRegistry& kinds);

}  // namespace quenbalo::game
