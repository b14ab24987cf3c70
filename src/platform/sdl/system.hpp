#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/sdl/window_input.hpp"

namespace quenbalo::sdl {

// What the system gives the game beyond the window itself.

// The per-user folder for this organisation's application, made if need be;
// when there is none, nothing, with the system's reason in `why`.
std::optional<std::filesystem::path> per_user_folder(const char* organisation,
                                                     const char* application, std::string* why);

// Hands an address to the system's opener (a browser tab on the page).
void open_url(const std::string& url);

// The next waiting event as the window sees it; false when none is waiting.
struct WindowEvent {
    WindowInput input;
    bool redraw = false;   // the window may have lost what it showed
    bool resized = false;  // its drawable changed size
};
bool next_window_event(WindowEvent& out);

// Sleeps until an event comes or `ms` have passed.
void wait_for_event(int ms);
// Sleeps for about `ns` nanoseconds (never less than a millisecond's grain).
void sleep_for(std::int64_t ns);

}  // namespace quenbalo::sdl
