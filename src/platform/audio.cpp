/*
 * Traces each request to play or stop a sound, then looks its name up and passes it to the step
 * clock and the device. An unknown name is still traced but reaches neither.
 */
#include "platform/audio.hpp"

namespace quenbalo {

void Audio::start(std::string_view name, bool loop) {
    trace_.emit("sound", {{"action", loop ? "loop" : "play"}, {"name", name}});
    if (const SoundInfo* s = sounds_.find(name)) {
        clock_.play(*s, loop);
        device_.play(*s, loop);
    }
}

void Audio::stop(std::string_view name) {
    trace_.emit("sound", {{"action", "stop"}, {"name", name}});
    if (const SoundInfo* s = sounds_.find(name)) {
        clock_.stop(*s);
        device_.stop(*s);
    }
}

void Audio::play_extra(std::string_view name) {
    trace_.emit("extra_sound", {{"name", name}});
    if (const SoundInfo* s = sounds_.find(name)) device_.play(*s, false);
}

bool Audio::is_playing(std::string_view name) const {
    const SoundInfo* s = sounds_.find(name);
    // An unknown name counts as not playing; the device is not asked.
    return s != nullptr && clock_.is_playing(*s);
}

}  // namespace quenbalo
