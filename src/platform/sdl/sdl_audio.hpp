#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.hpp"
#include "platform/result.hpp"
#include "platform/sdl/mixer_calls.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sound_table.hpp"

namespace quenbalo::sdl {

// Sounds through SDL_mixer. Effects and voices are decoded whole; tunes are
// long, so they stream from their files, one at a time, as the game plays them.
// A sound made known() is decoded when it is first played: most runs never
// play the long ones, and a decoded second is 176 KB.
class SdlAudio final : public AudioDevice {
  public:
    struct Opened {
        std::unique_ptr<SdlAudio> audio;  // null when there is no audio device
        std::string silent_reason;        // why, then
    };
    // A sound ready to play: a decoded chunk, or an opened tune.
    struct Decoded {
        std::string name;
        ChunkPtr chunk;
        MusicPtr music;
    };
    // Opens the audio device through the mixer's calls, with no sounds yet;
    // a mixer that could not be loaded is no audio device, and says why.
    static Opened open(Result<MixerCalls> mixer = MixerCalls::load());
    // Decodes a sound, on any thread; the error is one line naming the file.
    Result<Decoded> decode(const SoundInfo& sound, const std::filesystem::path& dir) const;
    // Takes a decoded sound in, on the game's thread.
    void adopt(Decoded sound);
    // decode() and adopt().
    std::optional<std::string> load(const SoundInfo& sound, const std::filesystem::path& dir);
    // A sound whose file decodes when it is first played.
    void know(const SoundInfo& sound, const std::filesystem::path& dir);
    // The first sound that could not be decoded when it was played (it stays silent).
    std::optional<std::string> take_error() { return std::exchange(error_, std::nullopt); }
    // Decodes each known sound never played, one at a time, and lets it go again,
    // so that a damaged file is named even after a run that did not play it.
    std::optional<std::string> check_unplayed();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(const SoundInfo& sound, bool loop) override;
    void stop(const SoundInfo& sound) override;
    bool is_playing(const SoundInfo& sound) const override;
    void step() override;

    // While the app is in the background the device itself stops, so nothing
    // is mixed (and a phone's mixing thread sleeps); sounds hold where they are.
    void pause();
    void resume();
    // The device the mixer opened, 0 if it could not be told.
    SDL_AudioDeviceID device() const { return device_; }

  private:
    struct Loaded {
        ChunkPtr chunk;
        MusicPtr music;
        std::vector<int> channels;       // where copies were started; may have ended
        std::optional<SoundInfo> later;  // decoded when first played, from later_dir_
    };
    explicit SdlAudio(const MixerCalls& mix) : mix_(mix) {}
    bool plays_on(const Loaded& loaded, int channel) const;
    // Decodes a known sound not decoded yet; false if it cannot be.
    bool decoded(Loaded& loaded);

    MixerCalls mix_;
    SDL_AudioDeviceID device_ = 0;
    int channel_count_ = 0;
    std::map<std::string, Loaded, std::less<>> sounds_;
    const Mix_Music* tune_ = nullptr;  // the tune last started
    std::filesystem::path later_dir_;
    std::optional<std::string> error_;
};

// Without a device nothing is decoded, but the file must still be there.
std::optional<std::string> check_sound_file(const SoundInfo& sound,
                                            const std::filesystem::path& dir);

}  // namespace quenbalo::sdl
