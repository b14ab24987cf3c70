#include "platform/sdl/sdl_audio.hpp"

#include <algorithm>
#include <fstream>

#include "platform/sdl/mix_levels.hpp"
#include "platform/sdl/quiet_alsa.hpp"
#include "platform/sdl/sdl_error.hpp"

namespace quenbalo::sdl {
namespace {

constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;
// A burst of sounds beyond the usual channels still sounds, up to this many.
constexpr int kMostChannels = kMixChannels * 2;
// SDL numbers open devices from 1 and keeps at most this many.
constexpr SDL_AudioDeviceID kMostDevices = 16;

// The mixer does not hand out the device it opened (the mixer's own pause
// keys off the tick count and does nothing in SDL's first millisecond). It is
// the one open device of this process, and the mixer leaves it playing.
SDL_AudioDeviceID mixer_device() {
    for (SDL_AudioDeviceID id = 1; id <= kMostDevices; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
    return 0;
}

}  // namespace

std::optional<std::string> check_sound_file(const SoundInfo& sound,
                                            const std::filesystem::path& dir) {
    const std::filesystem::path file = dir / sound.file;
    if (!std::ifstream(file, std::ios::binary)) return "cannot read the sound " + file.string();
    return std::nullopt;
}

SdlAudio::Opened SdlAudio::open(Result<MixerCalls> mixer) {
    if (!mixer) return {nullptr, mixer.error()};
    const MixerCalls& mix = *mixer;
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return {nullptr, sdl_error()};
    mix.init(MIX_INIT_OGG);
    if (mix.open_audio(kRate, MIX_DEFAULT_FORMAT, 2, kBufferFrames) != 0) {
        std::string why = sdl_error();
        mix.quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return {nullptr, std::move(why)};
    }
    std::unique_ptr<SdlAudio> audio(new SdlAudio(mix));
    audio->device_ = mixer_device();
    audio->channel_count_ = mix.allocate_channels(kMixChannels);
    return {std::move(audio), {}};
}

Result<SdlAudio::Decoded> SdlAudio::decode(const SoundInfo& sound,
                                           const std::filesystem::path& dir) const {
    const std::filesystem::path file = dir / sound.file;
    Decoded d{sound.name, ChunkPtr(nullptr, {mix_.free_chunk}),
              MusicPtr(nullptr, {mix_.free_music})};
    if (sound.group == SoundGroup::Music) {
        d.music.reset(mix_.load_mus(file.string().c_str()));
    } else {
        d.chunk.reset(mix_.load_wav(file.string().c_str()));
        if (d.chunk) mix_.volume_chunk(d.chunk.get(), mix_level(sound.group));
    }
    if (!d.chunk && !d.music)
        return Result<Decoded>::failure("cannot load the sound " + file.string() + ": " +
                                        sdl_error());
    return d;
}

void SdlAudio::adopt(Decoded sound) {
    Loaded loaded;
    loaded.chunk = std::move(sound.chunk);
    loaded.music = std::move(sound.music);
    sounds_.insert_or_assign(sound.name, std::move(loaded));
}

std::optional<std::string> SdlAudio::load(const SoundInfo& sound,
                                          const std::filesystem::path& dir) {
    auto decoded = decode(sound, dir);
    if (!decoded) return decoded.error();
    adopt(std::move(*decoded));
    return std::nullopt;
}

void SdlAudio::know(const SoundInfo& sound, const std::filesystem::path& dir) {
    later_dir_ = dir;
    Loaded loaded;
    loaded.later = sound;
    sounds_.insert_or_assign(sound.name, std::move(loaded));
}

bool SdlAudio::decoded(Loaded& loaded) {
    if (!loaded.later) return loaded.chunk || loaded.music;
    auto d = decode(*loaded.later, later_dir_);
    loaded.later.reset();  // tried once: a damaged file stays silent, said once
    if (!d) {
        if (!error_) error_ = d.error();
        return false;
    }
    loaded.chunk = std::move(d->chunk);
    loaded.music = std::move(d->music);
    return true;
}

std::optional<std::string> SdlAudio::check_unplayed() {
    for (auto& entry : sounds_) {
        if (!entry.second.later) continue;
        auto d = decode(*entry.second.later, later_dir_);
        if (!d) return d.error();
    }
    return take_error();
}

SdlAudio::~SdlAudio() {
    mix_.halt_music();
    mix_.halt_channel(-1);
    sounds_.clear();  // chunks go before the device
    mix_.close_audio();
    mix_.quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::pause() {
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, 1);
    } else {
        mix_.pause(-1);
        mix_.pause_music();  // a streamed tune is not a channel
    }
}

void SdlAudio::resume() {
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, 0);
    } else {
        mix_.resume(-1);
        mix_.resume_music();
    }
}

bool SdlAudio::plays_on(const Loaded& loaded, int channel) const {
    return mix_.playing(channel) != 0 && mix_.get_chunk(channel) == loaded.chunk.get();
}

void SdlAudio::play(const SoundInfo& sound, bool loop) {
    const auto it = sounds_.find(sound.name);
    if (it == sounds_.end() || !decoded(it->second)) return;
    Loaded& loaded = it->second;
    if (loaded.music) {
        // One tune at a time: a tune started again starts over.
        mix_.volume_music(mix_level(SoundGroup::Music));
        if (mix_.play_music(loaded.music.get(), loop ? -1 : 1) == 0) tune_ = loaded.music.get();
        return;
    }
    int channel = mix_.play_channel(-1, loaded.chunk.get(), loop ? -1 : 0);
    if (channel < 0 && channel_count_ < kMostChannels) {
        channel_count_ = mix_.allocate_channels(channel_count_ + 8);
        channel = mix_.play_channel(-1, loaded.chunk.get(), loop ? -1 : 0);
    }
    if (channel < 0) return;  // every channel busy: this copy stays silent
    if (std::find(loaded.channels.begin(), loaded.channels.end(), channel) == loaded.channels.end())
        loaded.channels.push_back(channel);
}

void SdlAudio::stop(const SoundInfo& sound) {
    const auto it = sounds_.find(sound.name);
    if (it == sounds_.end()) return;
    if (it->second.music) {
        if (tune_ == it->second.music.get()) {
            mix_.halt_music();
            tune_ = nullptr;
        }
        return;
    }
    for (const int channel : it->second.channels)
        if (plays_on(it->second, channel)) mix_.halt_channel(channel);
    it->second.channels.clear();
}

bool SdlAudio::is_playing(const SoundInfo& sound) const {
    const auto it = sounds_.find(sound.name);
    if (it == sounds_.end()) return false;
    if (it->second.music) return tune_ == it->second.music.get() && mix_.playing_music() != 0;
    return std::any_of(it->second.channels.begin(), it->second.channels.end(),
                       [&](int channel) { return plays_on(it->second, channel); });
}

void SdlAudio::step() {
    for (auto& entry : sounds_) {
        Loaded& loaded = entry.second;  // a lambda may not capture a binding in clang 14
        std::erase_if(loaded.channels, [&](int channel) { return !plays_on(loaded, channel); });
    }
}

}  // namespace quenbalo::sdl
