/*
 * Helpers for ending a day; each looks its entities up by kind and does nothing when none is
 * there.
 */
#include "day/day_end.hpp"

#include "day/day_labels.hpp"

namespace quenbalo::game {
namespace {
constexpr int kRestockCloseSteps = 15;
constexpr int kLabelDropSteps = 30;
}  // namespace

void stop_arrivals(World& world) {
    if (Entity* day = world.first("init_level")) day->set_alarm(0, -1);
}

void close_restock_panel(World& world) {
    Entity* panel = world.first("cartel_comprar");
    if (panel == nullptr) return;
    panel->tween_fade(1, 0, kRestockCloseSteps, tween::Curve::Linear);
    // Set to the fade's length, so the alarm goes off as the panel reaches zero alpha.
    panel->set_alarm(0, kRestockCloseSteps);
}

void hide_labels(World& world) {
    slide_labels(world, kLabelShownY, kLabelHiddenY, kLabelDropSteps);
}

}  // namespace quenbalo::game
