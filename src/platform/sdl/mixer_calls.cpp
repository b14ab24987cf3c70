#include "platform/sdl/mixer_calls.hpp"

#include <string>

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace quenbalo::sdl {

#ifdef __EMSCRIPTEN__

Result<MixerCalls> MixerCalls::load() {
    return MixerCalls{&Mix_Init,
                      &Mix_Quit,
                      &Mix_OpenAudio,
                      &Mix_CloseAudio,
                      &Mix_AllocateChannels,
                      &Mix_LoadWAV,
                      &Mix_LoadMUS,
                      &Mix_FreeChunk,
                      &Mix_FreeMusic,
                      &Mix_VolumeChunk,
                      &Mix_VolumeMusic,
                      &Mix_PlayChannel,
                      &Mix_PlayMusic,
                      &Mix_HaltChannel,
                      &Mix_HaltMusic,
                      &Mix_Playing,
                      &Mix_PlayingMusic,
                      &Mix_GetChunk,
                      &Mix_Pause,
                      &Mix_Resume,
                      &Mix_PauseMusic,
                      &Mix_ResumeMusic};
}

#else

namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

template <class Call>
void find(void* library, const char* name, Call& call, std::string& missing) {
    call = reinterpret_cast<Call>(dlsym(library, name));
    if (call == nullptr && missing.empty()) missing = name;
}

}  // namespace

Result<MixerCalls> MixerCalls::load() {
    // Never let go: the mixer's threads and its decoders' data live as long as the process.
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (library == nullptr) {
        const char* why = dlerror();
        return Result<MixerCalls>::failure(std::string("cannot load ") + kLibrary + ": " +
                                           (why ? why : "unknown"));
    }
    MixerCalls m;
    std::string missing;
    find(library, "Mix_Init", m.init, missing);
    find(library, "Mix_Quit", m.quit, missing);
    find(library, "Mix_OpenAudio", m.open_audio, missing);
    find(library, "Mix_CloseAudio", m.close_audio, missing);
    find(library, "Mix_AllocateChannels", m.allocate_channels, missing);
    find(library, "Mix_LoadWAV", m.load_wav, missing);
    find(library, "Mix_LoadMUS", m.load_mus, missing);
    find(library, "Mix_FreeChunk", m.free_chunk, missing);
    find(library, "Mix_FreeMusic", m.free_music, missing);
    find(library, "Mix_VolumeChunk", m.volume_chunk, missing);
    find(library, "Mix_VolumeMusic", m.volume_music, missing);
    find(library, "Mix_PlayChannel", m.play_channel, missing);
    find(library, "Mix_PlayMusic", m.play_music, missing);
    find(library, "Mix_HaltChannel", m.halt_channel, missing);
    find(library, "Mix_HaltMusic", m.halt_music, missing);
    find(library, "Mix_Playing", m.playing, missing);
    find(library, "Mix_PlayingMusic", m.playing_music, missing);
    find(library, "Mix_GetChunk", m.get_chunk, missing);
    find(library, "Mix_Pause", m.pause, missing);
    find(library, "Mix_Resume", m.resume, missing);
    find(library, "Mix_PauseMusic", m.pause_music, missing);
    find(library, "Mix_ResumeMusic", m.resume_music, missing);
    if (!missing.empty())
        return Result<MixerCalls>::failure(std::string(kLibrary) + " has no " + missing);
    return m;
}

#endif

}  // namespace quenbalo::sdl
