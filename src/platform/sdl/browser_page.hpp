#pragma once

#include <cstdint>
#include <filesystem>

namespace quenbalo::sdl {

// The page around the browser build (web/pre.js): after each drawn frame it learns
// the room and steps, for its loading screen and for the browser test; and when
// the game has ended, since a tab cannot close itself.
struct PageFrame {
    int room = 0;
    std::int64_t step = 0;       // steps run so far
    std::int64_t room_step = 0;  // of them, in this room
    std::int64_t taps = 0;       // taps the game has taken in
};
void tell_page_frame(const PageFrame& frame);
void tell_page_ended(int code);
// The page decodes the pictures on the browser's own threads as soon as the
// data is in (web/pre.js); IMG_Load takes its result once it is there, and
// decodes the file itself if the page could not.
bool page_still_decodes(const std::filesystem::path& file);

}  // namespace quenbalo::sdl
