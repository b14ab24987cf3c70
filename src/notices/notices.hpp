#pragma once

#include "platform/kind_registry.hpp"

namespace quenbalo::game {

// Notices beyond the rules, over every room: the tag saying progress is not kept.
void register_notice_kinds(KindRegistry& kinds);

}  // namespace quenbalo::game
