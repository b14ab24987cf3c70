#pragma once

#include <SDL.h>

namespace quenbalo::sdl {

// What an SDL event means to the game window.
struct WindowInput {
    enum class Type {
        None,
        Tap,  // at x, y in room units
        Back,
        Quit,
        ToggleFullscreen,
        Screenshot,
        Background,
        Foreground,
    };
    Type type = Type::None;
    double x = 0, y = 0;
};

// Every press is a tap: a finger down, or a left button down that is not a
// finger's synthesized echo. Escape, Backspace and the system back key are Back.
WindowInput read_event(const SDL_Event& event);

}  // namespace quenbalo::sdl
