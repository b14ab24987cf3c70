#pragma once

#include "platform/world.hpp"

namespace quenbalo::game {

// What both day-end panels do alike.
inline constexpr double kPanelEnterX = 1054;
inline constexpr double kPanelRestX = 427;
inline constexpr double kPanelY = 240;

// No customer arrives once the day is over.
void stop_arrivals(World& world);
// An open restock panel fades out and closes itself without applying its order.
void close_restock_panel(World& world);
// The labels slide back down below the room.
void hide_labels(World& world);

}  // namespace quenbalo::game
