#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/sdl_audio.hpp"
#include "platform/sound_table.hpp"

namespace quenbalo::sdl {

// The sounds' files are checked on a thread of their own from start() on (once
// the first frame is on screen, so that they are off the way to it); finish()
// makes them known to the mixer on the game's thread, which decodes each when
// it is first played.
class SoundLoading {
  public:
    SoundLoading(SdlAudio* mixer, const SoundTable& sounds, const std::filesystem::path& dir);
    ~SoundLoading();
    SoundLoading(const SoundLoading&) = delete;
    SoundLoading& operator=(const SoundLoading&) = delete;

    void start();
    // Whether finish() would not wait.
    bool ready() const;
    bool done() const { return waiting_.empty() && !batch_.valid(); }
    // Waits for the rest; the error is one line naming the file.
    std::optional<std::string> finish();
    // A sound that could not be decoded as it was played.
    std::optional<std::string> take_error() { return mixer_ ? mixer_->take_error() : std::nullopt; }
    // At the end: the files of the sounds never played are decoded once, so
    // that a damaged one is named.
    std::optional<std::string> check_unplayed() {
        if (auto error = finish()) return error;
        return mixer_ ? mixer_->check_unplayed() : std::nullopt;
    }

  private:
    struct Batch {
        std::vector<SoundInfo> sounds;
        std::string error;
    };
    SdlAudio* mixer_;
    std::vector<SoundInfo> waiting_;  // until start()
    std::filesystem::path dir_;
    std::future<Batch> batch_;
};

}  // namespace quenbalo::sdl
