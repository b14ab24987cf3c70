#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/headless/headless_audio.hpp"
#include "platform/headless/silent_rating_prompt.hpp"
#include "platform/scripted_ad_service.hpp"
#include "platform/services.hpp"

namespace quenbalo {

// Every service a world needs, with the headless backends, in one place: for
// tests and benchmarks that build a world by hand.
struct HeadlessServices {
    HeadlessServices(const SoundTable& sounds, const std::filesystem::path& save_dir,
                     std::uint64_t seed)
        : audio(sounds, device, trace), save(save_dir, trace, log), random(seed) {}
    HeadlessServices(const HeadlessServices&) = delete;
    HeadlessServices& operator=(const HeadlessServices&) = delete;

    Services services() { return {trace, log, audio, save, random, ads, rating, switches}; }
    // Time passes for the services that keep it, as a runner does after each step.
    void step() {
        audio.step();
        device.step();
        ad_service.step();
    }

    Trace trace;
    DebugLog log{trace};
    HeadlessAudio device;
    Audio audio;
    SaveStore save;
    Random random;
    ScriptedAdService ad_service;  // reports go nowhere until set_post()
    Ads ads{ad_service, trace};
    SilentRatingPrompt prompt;
    Rating rating{prompt, trace};
    DeviceSwitches switches;
};

}  // namespace quenbalo
