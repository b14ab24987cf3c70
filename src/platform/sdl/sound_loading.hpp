#pragma once

#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdl/sdl_audio.hpp"
#include "platform/sound_table.hpp"

namespace quenbalo::sdl {

// The sounds decode on a thread of their own from start() on (once the first
// frame is on screen, so that they are off the way to it); finish() hands them to
// the mixer on the game's thread. Without a mixer the files are only checked.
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

  private:
    struct Batch {
        std::vector<SdlAudio::Decoded> sounds;
        std::string error;
    };
    SdlAudio* mixer_;
    std::vector<SoundInfo> waiting_;  // until start()
    std::filesystem::path dir_;
    std::future<Batch> batch_;
};

}  // namespace quenbalo::sdl
