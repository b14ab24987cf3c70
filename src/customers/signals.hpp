/*
 * Lets customer code ask whether either day-end panel is already up.
 */
#pragma once

#include "platform/world.hpp"
#include "shell/sound_cues.hpp"
#include "shell/waitress_trip.hpp"  // input_locked

namespace quenbalo::game {

inline bool day_ended(const World& world) {
    return world.exists("level_completed") || world.exists("level_failed");
}

}  // namespace quenbalo::game
