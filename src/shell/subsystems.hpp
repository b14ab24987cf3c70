#pragma once

#include "platform/kind_registry.hpp"

namespace quenbalo::game {

// Each subsystem registers its own kinds; registered after the stand-ins, so a
// real kind replaces its picture-only stand-in of the same name.
void register_day_kinds(KindRegistry& kinds);
void register_customer_kinds(KindRegistry& kinds);
void register_counter_kinds(KindRegistry& kinds);
void register_shop_kinds(KindRegistry& kinds);
void register_menu_kinds(KindRegistry& kinds);
void register_ads_kinds(KindRegistry& kinds);

}  // namespace quenbalo::game
