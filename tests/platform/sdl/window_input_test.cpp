/*
 * Checks read_event, which turns one SDL_Event into a WindowInput: a type and, for a tap, its
 * place in room units. The helpers build events by hand, so no window or SDL start-up is needed.
 * One test follows presses and their coordinates, the other goes through a table of keys, window
 * changes and app events.
 */
#include <gtest/gtest.h>

#include "platform/sdl/window_input.hpp"

namespace quenbalo::sdl {
namespace {

using Type = WindowInput::Type;

// which tells the mouse that sent the event; SDL puts SDL_TOUCH_MOUSEID there when it makes up a
// mouse event from a touch.
SDL_Event mouse_down(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    // SDL_Event is a union whose type says which member is valid. Zeroing it first gives the
    // fields that a helper leaves alone a known value.
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// x and y are fractions from 0 to 1, not room units. The default touch id stands for a real touch
// device, unlike SDL_MOUSE_TOUCHID.
SDL_Event finger_down(float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.touchId = touch;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// SDL sets repeat to nonzero on the further key-down events it sends while a key is held.
SDL_Event key_down(SDL_Scancode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = code;
    e.key.repeat = repeat;
    return e;
}

// Window changes share the one type SDL_WINDOWEVENT, and the id in window.event tells them apart.
SDL_Event window_event(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return e;
}

// For events that are recognised by their type alone.
SDL_Event of_type(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

TEST(WindowInputTest, OnePressMakesOneTapInRoomUnits) {
    const WindowInput mouse = read_event(mouse_down(300, 200));
    EXPECT_EQ(mouse.type, Type::Tap);
    EXPECT_DOUBLE_EQ(mouse.x, 300);
    EXPECT_DOUBLE_EQ(mouse.y, 200);
    const WindowInput finger = read_event(finger_down(0.25f, 0.75f));
    EXPECT_EQ(finger.type, Type::Tap);
    // 0.25 * 854 = 213.5: a finger's place is not rounded to whole units.
    EXPECT_DOUBLE_EQ(finger.x, 213.5);
    EXPECT_DOUBLE_EQ(finger.y, 360);
    // The echoes of a finger as a mouse, and of a mouse as a finger, are no taps.
    EXPECT_EQ(read_event(mouse_down(300, 200, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)).type,
              Type::None);
    EXPECT_EQ(read_event(finger_down(0.5f, 0.5f, SDL_MOUSE_TOUCHID)).type, Type::None);
    EXPECT_EQ(read_event(mouse_down(300, 200, SDL_BUTTON_RIGHT)).type, Type::None);
    EXPECT_EQ(read_event(mouse_down(-20, 200)).type, Type::None);  // on a letterbox bar
}

TEST(WindowInputTest, EventsMapToWhatTheGameWindowDoes) {
    struct Case {
        const char* what;
        SDL_Event event;
        Type type;
    };
    // A held key gives Back once, not on each repeat. Losing focus alone is not Background, since
    // a window without focus can still be in view, while minimising or hiding it is.
    const Case cases[] = {
        {"escape", key_down(SDL_SCANCODE_ESCAPE), Type::Back},
        {"backspace", key_down(SDL_SCANCODE_BACKSPACE), Type::Back},
        {"system back", key_down(SDL_SCANCODE_AC_BACK), Type::Back},
        {"held escape", key_down(SDL_SCANCODE_ESCAPE, 1), Type::None},
        {"f11", key_down(SDL_SCANCODE_F11), Type::ToggleFullscreen},
        {"f12", key_down(SDL_SCANCODE_F12), Type::Screenshot},
        {"other key", key_down(SDL_SCANCODE_A), Type::None},
        {"minimised", window_event(SDL_WINDOWEVENT_MINIMIZED), Type::Background},
        {"hidden", window_event(SDL_WINDOWEVENT_HIDDEN), Type::Background},
        {"restored", window_event(SDL_WINDOWEVENT_RESTORED), Type::Foreground},
        {"shown", window_event(SDL_WINDOWEVENT_SHOWN), Type::Foreground},
        {"focus lost", window_event(SDL_WINDOWEVENT_FOCUS_LOST), Type::None},
        {"app going away", of_type(SDL_APP_WILLENTERBACKGROUND), Type::Background},
        {"app back", of_type(SDL_APP_DIDENTERFOREGROUND), Type::Foreground},
        {"quit", of_type(SDL_QUIT), Type::Quit},
        {"app killed", of_type(SDL_APP_TERMINATING), Type::Quit},
        {"mouse up", of_type(SDL_MOUSEBUTTONUP), Type::None},
        {"finger up", of_type(SDL_FINGERUP), Type::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(read_event(c.event).type, c.type) << c.what;
}

}  // namespace
}  // namespace quenbalo::sdl
