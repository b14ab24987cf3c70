#pragma once

#include <string_view>

#include "platform/sound_clock.hpp"
#include "platform/sound_table.hpp"
#include "platform/trace.hpp"

namespace quenbalo {

// What a backend does with sounds: the SDL mixer, or the headless clock-keeper.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    virtual void play(const SoundInfo& sound, bool loop) = 0;
    virtual void stop(const SoundInfo& sound) = 0;
    virtual bool is_playing(const SoundInfo& sound) const = 0;
    virtual void step() {}  // one game step of time has passed
};

// The sounds entities play, by name. Deciding whether sound is on is the game's
// business; every call made here sounds and is traced. Whether a sound is still
// playing is counted in steps, not asked of the device, so that no answer the
// game acts on depends on the real audio clock.
class Audio {
  public:
    Audio(const SoundTable& sounds, AudioDevice& device, Trace& trace)
        : sounds_(sounds), device_(device), trace_(trace) {}

    void play(std::string_view name) { start(name, false); }
    void loop(std::string_view name) { start(name, true); }
    void stop(std::string_view name);
    // A sound of the features beyond the rules (a trophy's toast, a counting
    // figure): traced as "extra_sound" and kept off the clock the game asks, so
    // switching those features off changes no answer and no event of the game's.
    void play_extra(std::string_view name);
    bool is_playing(std::string_view name) const;
    void step() { clock_.step(); }  // one game step of time has passed

  private:
    void start(std::string_view name, bool loop);
    const SoundTable& sounds_;
    AudioDevice& device_;
    Trace& trace_;
    SoundClock clock_;
};

}  // namespace quenbalo
