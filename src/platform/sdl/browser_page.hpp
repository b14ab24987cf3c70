#pragma once

#include <cstdint>

namespace quenbalo::sdl {

// The page around the browser build (web/pre.js): after each drawn frame it learns
// the room and steps, for its loading screen and for the browser test; and when
// the game has ended, since a tab cannot close itself.
void tell_page_frame(int room, std::int64_t step, std::int64_t room_step);
void tell_page_ended(int code);

}  // namespace quenbalo::sdl
