#pragma once

#include <array>

#include "platform/world.hpp"

namespace quenbalo::game {

// The three caption plates along the bottom: below the room while hidden, in view
// during the day.
inline constexpr std::array<const char*, 3> kDayLabels{"label_score", "label_day", "label_goal"};
inline constexpr double kLabelHiddenY = 528;
inline constexpr double kLabelShownY = 458;

// Slides every label from `from_y` to `to_y`, linear, after `delay` steps.
inline void slide_labels(World& world, double from_y, double to_y, double steps, int delay = 0) {
    for (const char* kind : kDayLabels)
        for (Entity* label : world.all(kind))
            label->tween_move(label->x, from_y, label->x, to_y, steps, tween::Curve::Linear, delay);
}

}  // namespace quenbalo::game
