#pragma once

#include "platform/world.hpp"

namespace quenbalo::game {

// Cues of the `sound` entity: alarm N of it plays cue N when it fires.
enum Cue : int {
    cue_abrir_tienda = 0,
    cue_hey = 1,
    cue_hello = 2,
    cue_day_tune = 3,
    cue_maquina = 4,
    cue_coin_landing = 5,
    cue_thankyou = 6,
    cue_sorry = 8,
    cue_bye_chica = 9,
    cue_bye_chico = 10,
    cue_silence = 11,  // stops the day tunes and the machine
};

// Requests a cue; a repeated request restarts its countdown, cues never queue.
// A room without the sound entity simply has no cues.
inline void request_cue(const World& world, int cue, double steps = 1) {
    if (Entity* sound = world.first("sound")) sound->set_alarm(cue, steps);
}

}  // namespace quenbalo::game
