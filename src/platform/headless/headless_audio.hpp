#pragma once

#include "platform/audio.hpp"

namespace quenbalo {

// No device: nothing is heard. The sounds' time is kept by Audio itself, so the
// game plays on exactly as it would with a mixer.
class HeadlessAudio final : public AudioDevice {
  public:
    void play(const SoundInfo& /*sound*/, bool /*loop*/) override {}
    void stop(const SoundInfo& /*sound*/) override {}
    bool is_playing(const SoundInfo& /*sound*/) const override { return false; }
};

}  // namespace quenbalo
