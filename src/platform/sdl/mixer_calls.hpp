#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/result.hpp"

namespace quenbalo::sdl {

// The SDL_mixer calls the game makes. The window loads the library itself
// once its first frame is on screen: linked with the program, it and the
// thirty-odd decoder libraries under it were loaded before main() at every
// start, ahead of the first frame. The page links it.
struct MixerCalls {
    decltype(&Mix_Init) init = nullptr;
    decltype(&Mix_Quit) quit = nullptr;
    decltype(&Mix_OpenAudio) open_audio = nullptr;
    decltype(&Mix_CloseAudio) close_audio = nullptr;
    decltype(&Mix_AllocateChannels) allocate_channels = nullptr;
    decltype(&Mix_LoadWAV) load_wav = nullptr;
    decltype(&Mix_LoadMUS) load_mus = nullptr;
    decltype(&Mix_FreeChunk) free_chunk = nullptr;
    decltype(&Mix_FreeMusic) free_music = nullptr;
    decltype(&Mix_VolumeChunk) volume_chunk = nullptr;
    decltype(&Mix_VolumeMusic) volume_music = nullptr;
    decltype(&Mix_PlayChannel) play_channel = nullptr;
    decltype(&Mix_PlayMusic) play_music = nullptr;
    decltype(&Mix_HaltChannel) halt_channel = nullptr;
    decltype(&Mix_HaltMusic) halt_music = nullptr;
    decltype(&Mix_Playing) playing = nullptr;
    decltype(&Mix_PlayingMusic) playing_music = nullptr;
    decltype(&Mix_GetChunk) get_chunk = nullptr;
    decltype(&Mix_Pause) pause = nullptr;
    decltype(&Mix_Resume) resume = nullptr;
    decltype(&Mix_PauseMusic) pause_music = nullptr;
    decltype(&Mix_ResumeMusic) resume_music = nullptr;

    // The library's calls, loaded here once and kept for the rest of the
    // process; safe from any thread. The error is one line naming the library.
    static Result<MixerCalls> load();
};

}  // namespace quenbalo::sdl
