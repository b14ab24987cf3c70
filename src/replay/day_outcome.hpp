#pragma once

#include <optional>

#include "platform/world.hpp"
#include "replay/replay.hpp"

namespace quenbalo::replay {

// The day in the restaurant so far, or the last one once it has ended, as the
// record of play counts it; nothing where it is not kept.
std::optional<Outcome> day_outcome(const World& world);

}  // namespace quenbalo::replay
