#pragma once

#include <memory>

#include "app/session.hpp"
#include "platform/headless/headless_audio.hpp"
#include "platform/headless/silent_rating_prompt.hpp"

namespace quenbalo::test {

// A session on the headless backend, driven step by step by the test itself;
// it owns the backend's parts, which must outlive the session.
struct HeadlessSession {
    HeadlessSession(const Options& options, const Assets& assets)
        : session(
              Session::create(options, assets, Backend{audio, rating, device, {}}, nullptr, {})) {}

    HeadlessAudio audio;
    SilentRatingPrompt rating;
    DeviceSwitches device;
    Result<std::unique_ptr<Session>> session;
};

}  // namespace quenbalo::test
