#pragma once

#include <string>

#include <SDL.h>

namespace quenbalo::sdl {

// SDL's last error on one line, for messages that must stay one line.
inline std::string sdl_error() {
    std::string text = SDL_GetError();
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text.empty() ? "unknown error" : text;
}

}  // namespace quenbalo::sdl
