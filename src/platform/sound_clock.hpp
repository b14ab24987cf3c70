#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/sound_table.hpp"

namespace quenbalo {

// Keeps time for sounds in steps: a sound plays for its length (60 steps a second),
// a loop until stopped. The game asks this, never a device, whether a sound is
// playing, so a window run and a headless run answer alike step for step.
class SoundClock {
  public:
    void play(const SoundInfo& sound, bool loop);
    void stop(const SoundInfo& sound);
    bool is_playing(const SoundInfo& sound) const;
    void step() { ++now_; }

  private:
    static constexpr std::int64_t kForever = INT64_MAX;
    std::map<std::string, std::int64_t, std::less<>> ends_;  // name -> first silent step
    std::int64_t now_ = 0;
};

}  // namespace quenbalo
