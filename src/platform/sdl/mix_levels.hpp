#pragma once

#include <SDL_mixer.h>

#include "platform/sound_table.hpp"

namespace quenbalo::sdl {

// How loud each group plays, out of MIX_MAX_VOLUME: tunes sit under the
// effects, and voices stay on top so customers are always heard.
constexpr int mix_level(SoundGroup group) {
    switch (group) {
        case SoundGroup::Music:
            return MIX_MAX_VOLUME * 45 / 100;
        case SoundGroup::Effect:
            return MIX_MAX_VOLUME * 85 / 100;
        case SoundGroup::Voice:
            return MIX_MAX_VOLUME;
    }
    return MIX_MAX_VOLUME;
}

// Mixer channels; a sound started while it plays takes another one.
inline constexpr int kMixChannels = 32;

}  // namespace quenbalo::sdl
