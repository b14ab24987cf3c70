#pragma once

#include <array>

#include "platform/world.hpp"

namespace quenbalo::game {

// The four day tunes, stopped as one group by the day's start and end, the cue that
// silences the day and the menu.
inline constexpr std::array<const char*, 4> kDayTunes{"bg", "bg2", "bg3", "bg4"};
inline constexpr const char* kMenuTune = "musica_menu";

// Stopping never depends on whether sound is on.
inline void stop_day_tunes(World& world) {
    for (const char* tune : kDayTunes)
        world.audio().stop(tune);
}

}  // namespace quenbalo::game
