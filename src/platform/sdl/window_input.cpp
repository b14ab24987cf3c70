/*
 * Turns one SDL event into at most one game input. read_event chooses by event type, leaves keys
 * and window changes to their own readers, and sends presses through the room view's mapping and
 * then tap_at. An event with no meaning here gives a default WindowInput, whose type is None, so a
 * caller can pass in whatever SDL delivers.
 */
#include "platform/sdl/window_input.hpp"

#include "platform/sdl/room_view.hpp"

namespace quenbalo::sdl {
namespace {

using Type = WindowInput::Type;

// A press the mapping gives no point for becomes None, not a tap at 0, 0.
WindowInput tap_at(std::optional<Point> p) {
    if (!p) return {};
    return {Type::Tap, p->x, p->y};
}

WindowInput read_key(const SDL_KeyboardEvent& key) {
    if (key.repeat != 0) return {};  // holding a key down is one press
    // Scancodes stand for key positions, so the keyboard layout does not change which key matches.
    switch (key.keysym.scancode) {
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_BACKSPACE:
        case SDL_SCANCODE_AC_BACK:
            return {Type::Back};
        case SDL_SCANCODE_F11:
            return {Type::ToggleFullscreen};
        case SDL_SCANCODE_F12:
            return {Type::Screenshot};
        default:
            return {};
    }
}

WindowInput read_window(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return {Type::Background};
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            return {Type::Foreground};
        default:
            return {};
    }
}

}  // namespace

WindowInput read_event(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return {Type::Quit};
        case SDL_MOUSEBUTTONDOWN:
            // A finger also arrives as a mouse press; the finger event is the tap.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                return {};
            return tap_at(tap_from_mouse(event.button.x, event.button.y));
        case SDL_FINGERDOWN:
            // And a mouse may arrive as a finger when touch emulation is on.
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return {};
            // SDL gives finger positions as fractions from 0 to 1 of the window, not in mouse
            // coordinates, hence a mapping of its own.
            return tap_at(tap_from_finger(event.tfinger.x, event.tfinger.y));
        case SDL_KEYDOWN:
            return read_key(event.key);
        case SDL_WINDOWEVENT:
            return read_window(event.window);
        // One trip to the background can raise both events, so Background may come twice in a row
        // and must be harmless to repeat.
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            return {Type::Background};
        case SDL_APP_DIDENTERFOREGROUND:
            return {Type::Foreground};
        default:
            return {};
    }
}

}  // namespace quenbalo::sdl
