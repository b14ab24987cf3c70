#include "platform/sdl/sound_loading.hpp"

#include <chrono>

namespace quenbalo::sdl {

SoundLoading::SoundLoading(SdlAudio* mixer, const SoundTable& sounds,
                           const std::filesystem::path& dir)
    : mixer_(mixer), dir_(dir) {
    // Copies, so the thread depends on nothing the caller holds.
    for (const auto& [name, sound] : sounds.all())
        waiting_.push_back(sound);
}

void SoundLoading::start() {
    if (waiting_.empty()) return;  // nothing to wait for (the browser build loads its own)
    std::vector<SoundInfo> list = std::move(waiting_);
    waiting_.clear();
    batch_ = std::async(std::launch::async, [list = std::move(list), dir = dir_] {
        Batch batch;
        for (const SoundInfo& sound : list) {
            if (auto error = check_sound_file(sound, dir)) {
                batch.error = *error;
                break;
            }
            batch.sounds.push_back(sound);
        }
        return batch;
    });
}

SoundLoading::~SoundLoading() {
    if (batch_.valid()) batch_.wait();
}

bool SoundLoading::ready() const {
    if (!waiting_.empty()) return false;
    return !batch_.valid() || batch_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::optional<std::string> SoundLoading::finish() {
    start();
    if (!batch_.valid()) return std::nullopt;
    Batch batch = batch_.get();
    if (!batch.error.empty()) return batch.error;
    if (mixer_)
        for (const SoundInfo& sound : batch.sounds)
            mixer_->know(sound, dir_);
    return std::nullopt;
}

}  // namespace quenbalo::sdl
