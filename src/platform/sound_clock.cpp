/*
 * Keeps, for each sound name, the step at which it falls silent: play sets it, stop forgets it,
 * and is_playing compares it with the current step.
 */
#include "platform/sound_clock.hpp"

#include <algorithm>

namespace quenbalo {

void SoundClock::play(const SoundInfo& sound, bool loop) {
    // Rounds up to whole steps: 1000 ms is 60 steps, 1001 ms is 61.
    const std::int64_t steps = (static_cast<std::int64_t>(sound.length_ms) * 60 + 999) / 1000;
    const std::int64_t end = loop ? kForever : now_ + std::max<std::int64_t>(1, steps);
    // A new name starts at 0, and the later end wins, so a short replay cannot cut a loop off.
    auto& slot = ends_[sound.name];
    slot = std::max(slot, end);
}

void SoundClock::stop(const SoundInfo& sound) {
    ends_.erase(sound.name);
}

bool SoundClock::is_playing(const SoundInfo& sound) const {
    const auto it = ends_.find(sound.name);
    return it != ends_.end() && it->second > now_;
}

}  // namespace quenbalo
