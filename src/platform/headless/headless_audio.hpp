#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/audio.hpp"

namespace quenbalo {

// Keeps time for sounds without a device: a sound plays for its length in steps
// (60 a second), a loop until stopped, so "is it playing" answers as on a device.
class HeadlessAudio final : public AudioDevice {
  public:
    void play(const SoundInfo& sound, bool loop) override;
    void stop(const SoundInfo& sound) override;
    bool is_playing(const SoundInfo& sound) const override;
    void step() override { ++now_; }

  private:
    static constexpr std::int64_t kForever = INT64_MAX;
    std::map<std::string, std::int64_t, std::less<>> ends_;  // name -> first silent step
    std::int64_t now_ = 0;
};

}  // namespace quenbalo
