#pragma once

#include "platform/kind_registry.hpp"

namespace quenbalo::game {

// The day in the diner, its end and the screens between days, with the hints and
// summaries beyond the rules.
void register_day_kinds(KindRegistry& kinds);

}  // namespace quenbalo::game
