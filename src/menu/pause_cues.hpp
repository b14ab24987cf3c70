#pragma once

#include "platform/world.hpp"

namespace quenbalo::game {

inline constexpr int kCueStartTune = 3;
inline constexpr int kCueStopMusic = 11;

// Asks the sound entity for a cue on the next step.
inline void request_cue(const World& world, int cue) {
    if (Entity* sound = world.first("sound")) sound->set_alarm(cue, 1);
}

}  // namespace quenbalo::game
