#pragma once

#include "platform/kind_registry.hpp"

namespace quenbalo::game {

// The ad service's consent flow and app-open ads.
void register_ads_kinds(KindRegistry& kinds);

}  // namespace quenbalo::game
