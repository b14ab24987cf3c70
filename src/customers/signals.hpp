#pragma once

#include "platform/world.hpp"
#include "shell/waitress_trip.hpp"  // input_locked

namespace quenbalo::game {

// Sound cues the seats and coins ask for (alarms of the `sound` entity).
enum Cue : int {
    kCueHey = 1,
    kCueHello = 2,
    kCueCoin = 5,
    kCueThankyou = 6,
    kCueSorry = 8,
    kCueByeChica = 9,
    kCueByeChico = 10,
};

inline void request_cue(const World& world, int cue, double countdown) {
    if (Entity* sound = world.first("sound")) sound->set_alarm(cue, countdown);
}

inline bool day_ended(const World& world) {
    return world.exists("level_completed") || world.exists("level_failed");
}

}  // namespace quenbalo::game
