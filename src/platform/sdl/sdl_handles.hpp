#pragma once

#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>

namespace quenbalo::sdl {

// Owning handles for SDL objects, each freed by its own SDL call.
struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
// The mixer's frees, as the window loaded the library (see MixerCalls).
struct ChunkDeleter {
    decltype(&Mix_FreeChunk) free = nullptr;
    void operator()(Mix_Chunk* c) const {
        if (free != nullptr) free(c);
    }
};
struct MusicDeleter {
    decltype(&Mix_FreeMusic) free = nullptr;
    void operator()(Mix_Music* m) const {
        if (free != nullptr) free(m);
    }
};

using WindowPtr = std::unique_ptr<SDL_Window, WindowDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, MusicDeleter>;

}  // namespace quenbalo::sdl
