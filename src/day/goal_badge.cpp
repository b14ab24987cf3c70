/*
 * Shows the badge at full size, fades and halves it over 60 steps, and sets gs().goal_reached at
 * once.
 */
#include "day/goal_badge.hpp"

#include "day/depths.hpp"

namespace quenbalo::game {

void GoalBadge::create() {
    set_sprite("goal_reached");
    depth = kGoalBadgeDepth;
    play("goal_reached");
    tween_fade(1, 0, 60, tween::Curve::QuartIn);
    tween_scale(1, 0.5, 60, tween::Curve::QuartIn);
    gs().goal_reached = true;
}

}  // namespace quenbalo::game
